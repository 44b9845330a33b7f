#pragma once
// The title menu's picture, the game's own landscape at first light with
// the name over it and a signboard for the three buttons; and the pictures
// of the end of the game: the tag that a saboteur leaves on the last board
// ("endWord"), the cut scene of him spraying it ("endAnimation"), and the
// splash picture shown while the game starts.
#include "art/kit/Canvas.hpp"
#include "art/screens/SceneClip.hpp"

#include <vector>

namespace zozizav {

class TitleDrawer {
public:
    TitleDrawer() = delete;

    static constexpr int TITLE_FRAMES = 120;
    static constexpr int TITLE_WIDTH = 1024;
    static constexpr int TITLE_HEIGHT = 768;
    /// What never moves on the title: the land, the farm, the forest, the signboard.
    static void titleStill(Canvas& c);
    /// What moves, frame 1 .. TITLE_FRAMES (looping), in drawing order, each part apart so
    /// that a frame draws again only where parts are: the animals, the windmill, the birds,
    /// the gas in the pipes, the name's shine.
    static std::vector<SceneClip::Part> titleMoving();

    static constexpr int TAG_WIDTH = 250;
    static constexpr int TAG_HEIGHT = 120;
    /// The saboteur's tag: a sprayed signature of loops and a crown, no letters; `reveal`
    /// 0..1 draws it stroke by stroke (1: whole, with drips).
    static void tag(Canvas& c, double x, double y, double scale, double reveal);

    static constexpr int END_FRAMES = 120;
    static constexpr int END_WIDTH = 600;
    static constexpr int END_HEIGHT = 300;
    /// The cut scene: under a street lamp the saboteur walks to a wall, shakes his can, sprays
    /// his tag, steps back and runs off; the tag is left glowing.
    static void endStill(Canvas& c);
    static void endMoving(Canvas& c, int frame);

    /// Behind the loading screens (1024 x 768): the title's sky, sun and hills without its
    /// buildings, with a dark glass panel where the percentage and the bar stand, so that
    /// start-up runs from the splash through the same morning into the title.
    static void startupBackdrop(Canvas& c);

    static constexpr int SPLASH_WIDTH = 640;
    static constexpr int SPLASH_HEIGHT = 480;
    /// The splash: the game's badge on white, its name across the ribbon.
    static void splash(Canvas& c);
};

} // namespace zozizav
