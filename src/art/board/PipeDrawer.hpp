#pragma once
// The one drawer of the pipeline's pieces: the eight laid pieces, their build
// overlays, their blueprints for the preview row, the cracks that show a
// hidden defect, and the two cracking clips. Every variant is the same piece
// geometry (PipePath plus the reservoir's tank) in another finish, so the
// openings, the gas channel and the overlays always line up.
//
// All drawings fill a 65 x 65 tile from (0, 0); frame indices count from 0.
#include "art/board/PipePath.hpp"
#include "art/kit/Canvas.hpp"

#include <utility>

namespace zozizav {

class PipeDrawer {
public:
    PipeDrawer() = delete;

    enum class Piece { Horizontal, Vertical, Bend0, Bend1, Bend2, Bend3, HorizontalReservoir, VerticalReservoir };

    /// Half the pipe's thickness, and of the gas channel inside it.
    static constexpr double RADIUS = 10;
    static constexpr double BORE = 6.5;
    /// The collar at each opening: its half height and its depth into the tile.
    static constexpr double FLANGE = 13;
    static constexpr double FLANGE_DEPTH = 5;
    /// The reservoir tank along its axis: from TANK_START to TANK_END, TANK_RADIUS thick to
    /// each side, with domed ends TANK_DOME long.
    static constexpr double TANK_START = 8;
    static constexpr double TANK_END = 57;
    static constexpr double TANK_RADIUS = 15;
    static constexpr double TANK_DOME = 9;
    static constexpr double TANK_WALL = 2.8;

    static constexpr int BUILD_FRAMES = 31;
    static constexpr int CRACK_FRAMES = 10;
    static constexpr int CRACKING_FRAMES = 12;

    /// The two open sides, in the order the piece is built.
    [[nodiscard]] static std::pair<int, int> sides(Piece piece);
    [[nodiscard]] static bool opens(Piece piece, int side);
    [[nodiscard]] static bool isReservoir(Piece piece);
    /// Half the width of the tank at distance s along a reservoir's axis (0 outside the tank).
    [[nodiscard]] static double tankProfile(double s);

    static void piece(Canvas& c, Piece piece);
    /// What lies over the gas inside a piece: the steel's shine and weld seam, the tank's
    /// seams, label and gauge, and the two flanges.
    static void fittings(Canvas& c, Piece piece);
    static void blueprint(Canvas& c, Piece piece);
    /// The build overlay at `frame` (0 .. BUILD_FRAMES - 1): scaffold, a welder's sparks
    /// running along the piece, and the part not yet welded still in blueprint.
    static void build(Canvas& c, Piece piece, int frame);
    /// A crack in the wall on `side` of a straight or reservoir piece, or in the outer wall
    /// of a bend (side ignored), growing until CRACK_FRAMES - 1 and then holding.
    static void crack(Canvas& c, Piece piece, int side, int frame);
    /// The whole piece cracking open and hissing gas, over CRACKING_FRAMES.
    static void cracking(Canvas& c, Piece piece, int frame);

private:
    static void shadow(Canvas& c, Piece piece);
    static void body(Canvas& c, const PipePath& path);
    static void flange(Canvas& c, int side);
    static void shine(Canvas& c, const PipePath& path, bool tank, double alpha);
    static void tank(Canvas& c, Piece piece);
    static void tankFittings(Canvas& c, Piece piece);
    static void crackAt(Canvas& c, platform::Point at, platform::Point outward, double length, int frame,
                        int frames, unsigned seed);
};

} // namespace zozizav
