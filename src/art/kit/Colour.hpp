/*
 * Takes colours apart into 8-bit channels, blends each channel alone and packs the results again,
 * with lighter() and darker() as mixes towards white and black.
 */
#pragma once
// Colour arithmetic on 0xRRGGBB values, for shading art by hand.
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zozizav {

struct Colour {
    Colour() = delete;

    [[nodiscard]] static constexpr int red(std::uint32_t c) { return int((c >> 16) & 0xFF); }
    [[nodiscard]] static constexpr int green(std::uint32_t c) { return int((c >> 8) & 0xFF); }
    [[nodiscard]] static constexpr int blue(std::uint32_t c) { return int(c & 0xFF); }
    [[nodiscard]] static constexpr std::uint32_t rgb(int r, int g, int b)
    {
        // Without the clamp a channel of 300 would spill into its neighbour's bits; here it
        // becomes 255.
        return (std::uint32_t(std::clamp(r, 0, 255)) << 16) | (std::uint32_t(std::clamp(g, 0, 255)) << 8) |
               std::uint32_t(std::clamp(b, 0, 255));
    }
    /// `a` at t = 0, `b` at t = 1.
    [[nodiscard]] static std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t)
    {
        // Rounds to the nearest step: black and white at 0.5 give 127.5, so 128. A `t` outside 0
        // to 1 runs on beyond the colours until rgb() clamps it.
        auto lerp = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
        return rgb(lerp(red(a), red(b)), lerp(green(a), green(b)), lerp(blue(a), blue(b)));
    }
    [[nodiscard]] static std::uint32_t lighter(std::uint32_t c, double t) { return mix(c, 0xFFFFFF, t); }
    [[nodiscard]] static std::uint32_t darker(std::uint32_t c, double t) { return mix(c, 0x000000, t); }
};

} // namespace zozizav
