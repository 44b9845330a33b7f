#pragma once
// Conversions between straight 0xAARRGGBB and the premultiplied storage of
// BitmapData, and the colour transform on one straight pixel. Internal to the
// display module.
#include "platform/display/Geometry.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform::pixel {

[[nodiscard]] inline std::uint32_t premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    if (a == 255) {
        return argb;
    }
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

[[nodiscard]] inline std::uint32_t unpremultiply(std::uint32_t p)
{
    std::uint32_t a = p >> 24;
    if (a == 255) {
        return p;
    }
    if (a == 0) {
        return 0;
    }
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

/// The colour transform applied to one straight ARGB pixel.
[[nodiscard]] inline std::uint32_t transform(std::uint32_t argb, const ColorTransform& t)
{
    auto channel = [](std::uint32_t c, double mul, double off) {
        return std::uint32_t(std::clamp(std::lround(double(c) * mul + off), 0L, 255L));
    };
    return (channel(argb >> 24, t.alphaMultiplier, t.alphaOffset) << 24) |
           (channel((argb >> 16) & 0xFF, t.redMultiplier, t.redOffset) << 16) |
           (channel((argb >> 8) & 0xFF, t.greenMultiplier, t.greenOffset) << 8) |
           channel(argb & 0xFF, t.blueMultiplier, t.blueOffset);
}

} // namespace platform::pixel
