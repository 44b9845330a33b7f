#pragma once
// The static rules of the board: which tiles may be built on or walked over,
// the neighbours of a tile, side arithmetic, which pipe kinds face each other,
// tile paths as point paths and the nearest point off the board. Holds no state.
#include "board/Tile.hpp"
#include "platform/display/Geometry.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zozizav {

class TileUtils {
public:
    TileUtils() = delete;

    /// canBuildOnTile, except on the running board's start tile while it holds a
    /// piece that already opens on the start's side.
    [[nodiscard]] static bool isTileBuildable(const Tile& tile);
    /// True at once over a broken pipe; otherwise isTileBuildable.
    [[nodiscard]] static bool isTileSafestForBuilding(const Tile& tile);
    /// No piece on the tile and walkable terrain.
    [[nodiscard]] static bool isTraversable(const Tile& tile);
    [[nodiscard]] static bool isTraversableIgnoringPipes(const Tile& tile);
    /// Playing children or walking protesters on the tile (stationary ones do not count).
    [[nodiscard]] static bool hasPeople(const Tile& tile);

    /// The side neighbours on the table: left, up, right, down.
    [[nodiscard]] static std::vector<std::shared_ptr<Tile>> getConnected(const Tile& tile, const TileTable& tiles);
    /// The diagonal neighbours on the table: up-left, up-right, down-right, down-left.
    [[nodiscard]] static std::vector<std::shared_ptr<Tile>> getConnectedDiagonals(const Tile& tile,
                                                                                  const TileTable& tiles);
    /// Whether a side neighbour (with `diagonals` also a diagonal one) has terrain of one of the kinds.
    [[nodiscard]] static bool checkNeighboursForTerrainType(const Tile& tile, const std::vector<std::string>& kinds,
                                                            const TileTable& tiles, bool diagonals = false);
    /// The cell of the table, or null where there is none.
    [[nodiscard]] static std::shared_ptr<Tile> cellAt(const TileTable& tiles, int i, int j);

    /// Folded into 0 to 3.
    [[nodiscard]] static int wrapDirection(int direction);
    [[nodiscard]] static std::optional<platform::Point> getOffsetForDirection(int side);
    /// The side of `a` through which `b` is seen in a straight line, else -1.
    [[nodiscard]] static int getSideFromTiles(const Tile& a, const Tile& b);
    /// 0 LEFT, 90 TOP, 180 RIGHT, 270 BOTTOM, compared exactly; -1 otherwise.
    [[nodiscard]] static int getSideFromAngle(double angle);

    /// Whether an opening of kind A faces an opening of kind B (where the tiles lie is not looked at).
    [[nodiscard]] static bool canPipesConnect(const std::string& kindA, const std::string& kindB);
    /// The kind that lets gas in through `start` and out through `exit`, skipping
    /// the kinds listed; "noTile" when none does.
    [[nodiscard]] static std::string getTypeFromFillStartAndEnd(int start, int exit,
                                                              const std::vector<std::string>& kindsToSkip = {});
    /// Equal kinds, or a straight piece and its reservoir form.
    [[nodiscard]] static bool isReplaceablePipe(const std::string& existingKind, const std::string& newKind);

    /// Each tile's top-left corner plus the offsets.
    [[nodiscard]] static std::vector<platform::Point>
    convertTilePathToPointPath(const std::vector<std::shared_ptr<Tile>>& path, double offsetX = 0,
                               double offsetY = 0);
    /// Distance between the tiles' centres, in tiles.
    [[nodiscard]] static double getTileDistance(const Tile& a, const Tile& b);
    /// A point 100 units beyond the board edge nearest to the tile, level with its
    /// centre; between equally near edges a coin flip decides.
    [[nodiscard]] static platform::Point findClosestEdge(const Tile& tile);
};

} // namespace zozizav
