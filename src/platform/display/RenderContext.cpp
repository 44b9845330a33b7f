/*
 * Runs a colour through the transform in force, clamps it to cairo's 0..1 range and sets it as
 * source.
 */
#include "platform/display/RenderContext.hpp"

#include <cairo.h>

#include <algorithm>

namespace platform {

std::array<double, 4> RenderContext::transformColor(std::uint32_t rgb, double alpha) const
{
    const ColorTransform& t = colorTransform;
    // Colour offsets are in 0..255 units: 200 * 0.5 + 20 gives 120, or about 0.47. Alpha already
    // runs 0..1, so only its offset is divided.
    auto channel = [](double c, double mul, double off) { return std::clamp((c * mul + off) / 255.0, 0.0, 1.0); };
    return {channel((rgb >> 16) & 0xFF, t.redMultiplier, t.redOffset),
            channel((rgb >> 8) & 0xFF, t.greenMultiplier, t.greenOffset),
            channel(rgb & 0xFF, t.blueMultiplier, t.blueOffset),
            std::clamp(alpha * t.alphaMultiplier + t.alphaOffset / 255.0, 0.0, 1.0)};
}

void RenderContext::setSourceColor(std::uint32_t rgb, double alpha) const
{
    auto c = transformColor(rgb, alpha);
    cairo_set_source_rgba(cr, c[0], c[1], c[2], c[3]);
}

} // namespace platform
