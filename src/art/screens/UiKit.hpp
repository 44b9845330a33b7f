#pragma once
// Strokes that the screens' drawers share: soft shadows under panels,
// steel plates and brass bezels, rivets and screws, polygons with rounded
// corners, stars, and the folder outline of the score card and level select.
#include "art/kit/Canvas.hpp"

#include <cstdint>
#include <vector>

namespace zozizav {

class UiKit {
public:
    UiKit() = delete;

    /// A box; used for the windows that shadows and covers leave open.
    struct Box {
        double x, y, w, h;
    };

    /// A soft shadow of a rounded box, falling `drop` down and right and fading over `spread`.
    static void boxShadow(Canvas& c, double x, double y, double w, double h, double r, double spread = 6,
                          double drop = 3, double alpha = 0.35);
    /// A soft shadow of any outline: the outline filled in stacked, growing, fading steps.
    /// `holes` (inside the outline) stay open: what shows through them lies under no shadow.
    static void shapeShadow(Canvas& c, const std::vector<platform::Point>& outline, double spread = 5, double dx = 2,
                            double dy = 3, double alpha = 0.35, const std::vector<Box>& holes = {});
    /// A rounded plate with a vertical gradient from `top` to `bottom`, an ink outline, a lit
    /// upper rim and a shaded lower rim.
    static void plate(Canvas& c, double x, double y, double w, double h, double r, std::uint32_t top,
                      std::uint32_t bottom, std::uint32_t ink = 0x1F252B, double outline = 1.6);
    /// A brass ring of `width` around the rounded box (x, y, w, h): a bezel around a window.
    static void bezel(Canvas& c, double x, double y, double w, double h, double r, double width);
    static void rivet(Canvas& c, double x, double y, double r);
    /// A slotted screw head turned `degrees`.
    static void screw(Canvas& c, double x, double y, double r, double degrees);

    /// Adds the closed outline of `points` with every corner rounded by up to `radius`.
    static void roundedPath(Canvas& c, const std::vector<platform::Point>& points, double radius);
    /// The points of a star of `tips` tips about (cx, cy), the first tip straight up.
    [[nodiscard]] static std::vector<platform::Point> starPoints(double cx, double cy, double outer, double inner,
                                                                 int tips = 5, double degrees = 0);
    /// A gold star (lit) or an empty grey one, `r` to its tips, outlined and shaded.
    static void star(Canvas& c, double cx, double cy, double r, bool lit);

    /// The outline of a folder of w x h at (x, y) whose tab of tabW x tabH stands on the top
    /// edge from tabX (relative to x); the body starts tabH below y.
    [[nodiscard]] static std::vector<platform::Point> folderOutline(double x, double y, double w, double h, double tabX,
                                                                    double tabW, double tabH);
    /// A folder in three tones (its back, its front, and the lit rim of the front).
    struct FolderTones {
        std::uint32_t dark, mid, light;
    };
    /// Draws the folder: the back with its tab, a paper sheet peeking out, the front cover
    /// `front` below the top, soft shadow and ink outline. Returns nothing; the caller draws on it.
    /// `holes` are cut through both covers (and their shadow).
    static void folder(Canvas& c, double x, double y, double w, double h, double tabX, double tabW, double tabH,
                       const FolderTones& tones, double front, double radius = 9, const std::vector<Box>& holes = {});
};

} // namespace zozizav
