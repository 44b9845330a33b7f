#pragma once
// The game's name as a title: "Zozizav" in chunky rounded letters built from
// plain shapes, with a deep extruded edge, an ink outline, a warm metal face
// and a shine that can sweep across it. Only the title menu uses it: nothing
// else in the game's art carries lettering.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class Lettering {
public:
    Lettering() = delete;

    /// The word's width for a letter unit `u` (the height of a small letter).
    [[nodiscard]] static double width(double u);
    /// Draws the word with its baseline's left end at (x, y).
    static void word(Canvas& c, double x, double y, double u);
    /// Only the sweeping highlight over the word drawn there, `at` 0..1 across it (outside:
    /// none), so that a still word can shine frame by frame.
    static void shine(Canvas& c, double x, double y, double u, double at);

private:
    static void draw(Canvas& c, double x, double y, double u, bool letters, double shine);
};

} // namespace zozizav
