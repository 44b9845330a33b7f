#pragma once
// The menus' panels and buttons: the pause panel, the captioned button backers
// of the pause menu, the round summary and level select, the title menu's two
// button looks, and the preloader's bar. Buttons are short lengths of flanged
// pipe whose body carries the caption the game writes on it.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class MenuDrawer {
public:
    MenuDrawer() = delete;

    /// The pause panel: its buttons stand at (100, 55 + 75 x row) for rows 0 to 4.
    static constexpr int PANEL_WIDTH = 410;
    static constexpr int PANEL_HEIGHT = 450;
    static void pausePanel(Canvas& c);

    /// The captioned button's backer. The caption field is the width less 20, from x 10.
    static constexpr int BACKER_WIDTH = 210;
    static constexpr int BACKER_HEIGHT = 56;
    static void backer(Canvas& c, bool pressed);

    /// The title menu's button; its caption field of 125 x 19 is centred on it.
    static constexpr int MAIN_WIDTH = 134;
    static constexpr int MAIN_HEIGHT = 44;
    static void mainButton(Canvas& c, bool pressed);

    /// The preloader's bar: a pipe whose window fills with gas, empty on frame 1 and full
    /// on the last.
    static constexpr int BAR_FRAMES = 100;
    static constexpr int BAR_WIDTH = 320;
    static constexpr int BAR_HEIGHT = 30;
    static void preloadBar(Canvas& c, int frame);
};

} // namespace zozizav
