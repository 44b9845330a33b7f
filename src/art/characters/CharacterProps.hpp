#pragma once
// The pictures that go with the two characters: the farmer's threat gauge
// and its needle, the speech bubble forming and popping, the cash bundles
// piled beside the boss, and the portrait windows (a backing drawn behind a
// face and, as the same picture, the mask that cuts the face to it).
//
// Where the game puts them fixes some of their geometry: the needle turns
// about (4, 33) of its own picture and about (43, 72) of the gauge's; the
// bubble's text box lies over x 0 .. 130, y 22 .. 155 of the bubble.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class CharacterProps {
public:
    CharacterProps() = delete;

    static constexpr int GAUGE_WIDTH = 88;
    static constexpr int GAUGE_HEIGHT = 88;
    static constexpr double GAUGE_PIVOT_X = 43;
    static constexpr double GAUGE_PIVOT_Y = 72;
    static constexpr int NEEDLE_WIDTH = 8;
    static constexpr int NEEDLE_HEIGHT = 42;
    static constexpr double NEEDLE_PIVOT_X = 4;
    static constexpr double NEEDLE_PIVOT_Y = 33;
    static constexpr int BUBBLE_WIDTH = 152;
    static constexpr int BUBBLE_HEIGHT = 192;
    static constexpr int BUBBLE_FRAMES = 10;
    static constexpr int POP_FRAMES = 8;
    static constexpr int BUNDLE_WIDTH = 28;
    static constexpr int BUNDLE_HEIGHT = 17;
    static constexpr int CARD_WINDOW_WIDTH = 72;
    static constexpr int CARD_WINDOW_HEIGHT = 66;
    static constexpr int ICON_WINDOW_WIDTH = 52;
    static constexpr int ICON_WINDOW_HEIGHT = 50;

    static void gauge(Canvas& c);
    /// Pointing straight up; the game turns it.
    static void needle(Canvas& c);
    /// The bubble forming, frame 1 .. BUBBLE_FRAMES; the last is the whole bubble.
    static void bubble(Canvas& c, int frame);
    /// The bubble bursting, frame 1 .. POP_FRAMES; the last is empty.
    static void bubblePop(Canvas& c, int frame);
    static void cashBundle(Canvas& c);
    /// A portrait window of width x height: a sky for the boss's, a field for the farmer's.
    static void portrait(Canvas& c, double width, double height, bool field);
};

} // namespace zozizav
