#pragma once
// Level select: the three region pages (a large kraft folder with the region's
// badge on its tab, a label for the heading, a strip of tape for the motto, a
// photo of the region pinned at the top right and a note with the pipeline's
// route), the small folders behind the level icons (won, lost, locked), and
// the icons' star (frame 0 earned, frame 1 not).
#include "art/kit/Canvas.hpp"

namespace zozizav {

class LevelSelectDrawer {
public:
    LevelSelectDrawer() = delete;

    enum class Region { Forest, Farmland, Rural };

    static constexpr int PAGE_WIDTH = 960;
    static constexpr int PAGE_HEIGHT = 640;
    /// Drawn at (41, 64) of the screen: the heading stands at (26, 81) of the page, the
    /// motto at (26, 107), the icons from (29, 256).
    static void page(Canvas& c, Region region);

    enum class Icon { Won, Lost, Locked };
    static constexpr int ICON_WIDTH = 196;
    static constexpr int ICON_HEIGHT = 128;
    /// The portrait windows stand at (13, 38) and (104, 38), 52 x 50; the stars below them.
    static void icon(Canvas& c, Icon kind);

    static constexpr int STAR_SIZE = 26;
    static constexpr int STAR_FRAMES = 2;
    static void star(Canvas& c, int frame);

    /// The region's picture: w x h from (0, 0).
    static void regionScene(Canvas& c, Region region, double w, double h);
    /// A small round badge of the region, radius r about (cx, cy).
    static void badge(Canvas& c, Region region, double cx, double cy, double r);
};

} // namespace zozizav
