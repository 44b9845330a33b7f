#pragma once
// Pieces of buildings in the board's three-quarter view: points in depth,
// lit faces with board or shingle texture, windows and doors. A depth z
// moves a point up and to the right, so a box's right side and its roof
// recede the same way on every building.
#include "art/kit/Canvas.hpp"

#include <cstdint>
#include <vector>

namespace zozizav {

class Facade {
public:
    Facade() = delete;

    static constexpr double DEPTH_X = 0.6;
    static constexpr double DEPTH_Y = -0.42;
    static constexpr double LINE = 1.4;

    /// The point (x, y) of the front plane carried z back.
    [[nodiscard]] static platform::Point at(double x, double y, double z)
    {
        return {x + DEPTH_X * z, y + DEPTH_Y * z};
    }

    /// A face filled with a gradient from `light` at its top-left to `dark` at its bottom-right, outlined.
    static void face(Canvas& c, const std::vector<platform::Point>& points, std::uint32_t light, std::uint32_t dark,
                     std::uint32_t ink);
    /// Lines across a four-cornered face (a, b, c, d in order round it) parallel to a-b, `count` of them.
    static void courses(Canvas& c, const std::vector<platform::Point>& quad, int count, std::uint32_t colour,
                        double alpha, double width = 0.8);
    /// Short ticks between courses, staggered, like the butts of shingles or tiles.
    static void shingles(Canvas& c, const std::vector<platform::Point>& quad, int rows, int perRow,
                         std::uint32_t colour, double alpha);
    /// A window: frame, glass with a shine, glazing bars.
    static void window(Canvas& c, double x, double y, double w, double h, std::uint32_t frame, bool bars = true);
    /// A panelled door with a knob.
    static void door(Canvas& c, double x, double y, double w, double h, std::uint32_t colour, std::uint32_t frame);
};

} // namespace zozizav
