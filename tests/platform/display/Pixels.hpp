#pragma once
// Pixel checks by property for the display tests: colours within a tolerance,
// and counts of pixels of a colour in a region.
#include "platform/display/BitmapData.hpp"

#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <string>

namespace pixels {

/// Whether two straight ARGB colours match in every channel within `tolerance`.
inline bool near(std::uint32_t a, std::uint32_t b, int tolerance = 2)
{
    for (int shift = 0; shift < 32; shift += 8) {
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) {
            return false;
        }
    }
    return true;
}

/// Pixels in [x0, x1) x [y0, y1) that match `argb`.
inline int count(const platform::BitmapData& bmp, std::uint32_t argb, int x0, int y0, int x1, int y1,
                 int tolerance = 2)
{
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += near(bmp.getPixel32(x, y), argb, tolerance) ? 1 : 0;
        }
    }
    return n;
}

inline int count(const platform::BitmapData& bmp, std::uint32_t argb, int tolerance = 2)
{
    return count(bmp, argb, 0, 0, bmp.width(), bmp.height(), tolerance);
}

/// "0xAARRGGBB", for failure messages.
inline std::string hex(std::uint32_t argb)
{
    static const char* digits = "0123456789ABCDEF";
    std::string s = "0x";
    for (int shift = 28; shift >= 0; shift -= 4) {
        s += digits[(argb >> shift) & 0xF];
    }
    return s;
}

} // namespace pixels

/// Checks one pixel of a bitmap against an expected colour, printing both on failure.
#define EXPECT_PIXEL(bmp, x, y, argb)                                                                   \
    EXPECT_TRUE(pixels::near((bmp).getPixel32((x), (y)), (argb)))                                       \
        << "at (" << (x) << ", " << (y) << "): " << pixels::hex((bmp).getPixel32((x), (y))) << " != " \
        << pixels::hex(argb)
