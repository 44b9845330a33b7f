#include "platform/display/RenderContext.hpp"

#include <cairo.h>

#include <algorithm>

namespace platform {

void RenderContext::setSourceColor(std::uint32_t rgb, double alpha) const
{
    const ColorTransform& t = colorTransform;
    auto channel = [](double c, double mul, double off) { return std::clamp((c * mul + off) / 255.0, 0.0, 1.0); };
    double r = channel((rgb >> 16) & 0xFF, t.redMultiplier, t.redOffset);
    double g = channel((rgb >> 8) & 0xFF, t.greenMultiplier, t.greenOffset);
    double b = channel(rgb & 0xFF, t.blueMultiplier, t.blueOffset);
    double a = std::clamp(alpha * t.alphaMultiplier + t.alphaOffset / 255.0, 0.0, 1.0);
    cairo_set_source_rgba(cr, r, g, b, a);
}

} // namespace platform
