#pragma once
// The play screen's top bar and what sits in it: the bar itself with its
// windows (the piece panel shows through two of them from beneath), the
// little colour triangle before the HUD's countdown line, the pause button's
// two looks, the pieces of the joystick cursor's frame, and the dump truck
// with its load gauge.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class HudDrawer {
public:
    HudDrawer() = delete;

    static constexpr int BAR_WIDTH = 1024;
    static constexpr int BAR_HEIGHT = 134;
    /// The windows of the bar in screen units: the preview row and the selectable row show
    /// through these holes; nothing of the bar is drawn inside them.
    struct Window {
        double x, y, w, h;
    };
    static constexpr Window PREVIEW_WINDOW{59, 31, 202, 71};
    static constexpr Window SELECTABLE_WINDOW{314, 31, 269, 71};
    /// The truck's bay, the pause button's socket, the caption plate, the speech strip.
    static constexpr Window TRUCK_BAY{611, 12, 260, 99};
    static constexpr Window PAUSE_SOCKET{918, 27, 64, 62};
    static constexpr Window CAPTION_PLATE{912, 86, 76, 19};
    static constexpr Window SPEECH_STRIP{314, 104, 269, 23};

    static void bar(Canvas& c);

    static constexpr int TRIANGLE_WIDTH = 12;
    static constexpr int TRIANGLE_HEIGHT = 17;
    static void triangle(Canvas& c);

    static constexpr int PAUSE_WIDTH = 50;
    static constexpr int PAUSE_HEIGHT = 48;
    static void pauseButton(Canvas& c, bool pressed);

    /// The joystick cursor's frame: corners keep their size, edges are stretched along
    /// their length, so edges are drawn as a uniform strip CURSOR_EDGE long.
    enum class CursorPiece { TopLeft, Top, TopRight, Left, Right, BottomLeft, Bottom, BottomRight, Middle };
    static constexpr int CURSOR_CORNER = 18;
    static constexpr int CURSOR_THICKNESS = 6;
    static constexpr int CURSOR_EDGE = 8;
    static void cursor(Canvas& c, CursorPiece piece);

    /// The dump truck, facing right, its frame's origin at its top-left; the load gauge's
    /// seven bars are drawn by the game at (6.5 + 8k, 3), 7.5 x 17, over the slot drawn here.
    static constexpr int TRUCK_FRAMES = 8;
    static constexpr int TRUCK_WIDTH = 180;
    static constexpr int TRUCK_HEIGHT = 90;
    static void truck(Canvas& c, int frame);
};

} // namespace zozizav
