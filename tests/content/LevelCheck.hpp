#pragma once
// The checks every shipped level must pass, and the figures a level designer
// reads off them.
//
// A level is loaded onto a real board, as the play screen loads it, and fails
// the check when:
// - reading or loading it writes any trace line (a repaired table, an unknown
//   kind, something off the board, a refused start or end);
// - no winnable route exists: a chain of tiles from the start tile, entered
//   through the start kind's side, to the end tile, left through the end
//   kind's side, no tile twice, on every tile of which the board allows
//   building (terrain and placed effects), and which passes a pre-laid piece
//   only where it lies the way the route turns;
// - the cheapest route costs more than 20 % more or less than the level's
//   budget; a route costs the pipe cost times the terrain's cost multiplier for
//   every tile it lays a piece on, and nothing for the pre-laid pieces it uses;
// - the start and end lie in one row or column and the straight route between
//   them is a cheapest route;
// - fewer than a quarter of the tiles have terrain;
// - the level has terrain its region does not (levels 01-08 are forest, 09-16
//   farmland, 17-24 rural), or its name is none of these.
//
// Among routes of the cheapest cost the one with the fewest threats (the
// board's threat score of each tile it lays a piece on) is reported.
#include "save/LevelSave.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace content {

enum class Region { Forest, Farmland, Rural };

/// The region of a shipped level's name, "01" to "24"; nothing for any other name.
[[nodiscard]] std::optional<Region> regionOf(const std::string& levelName);
[[nodiscard]] std::string regionName(Region region);
/// The terrain kinds a level of the region may hold, from the catalog's groups:
/// forest: water, trees, bushes and dirt roads;
/// farmland: those, corn, the farm buildings, the farmhouse, hay bales, the tractor and the mailbox;
/// rural: water, trees, bushes, both kinds of road and the village's houses, church, store and objects.
[[nodiscard]] const std::vector<std::string>& regionTerrain(Region region);

struct RouteTile {
    int i = 0;
    int j = 0;
    /// The pipe kind the route needs there.
    std::string piece;
    /// The route uses the piece that lies there already.
    bool preLaid = false;
    /// What laying the piece costs (0 for a pre-laid piece).
    int cost = 0;
    /// The board's threat items of the tile (none counted for a pre-laid piece).
    int threats = 0;
};

struct LevelReport {
    std::string name;
    /// Every rule the level breaks; empty when it passes.
    std::vector<std::string> failures;

    bool loaded = false;
    /// The cheapest route, start tile first; empty when there is none.
    std::vector<RouteTile> route;
    int cheapestCost = 0;
    int budget = 0;
    /// The straight route's cost, when start and end are in line and it exists.
    std::optional<int> straightCost;
    int terrainTiles = 0;
    int threatsBesideRoute = 0;
    int countdownSeconds = 0;
    double flowSpeed = 0;
    /// One line per board row: the route's pieces over the ground ("." bare,
    /// ":" terrain that allows building, "o" terrain that does not).
    std::vector<std::string> routeMap;

    [[nodiscard]] bool passes() const { return failures.empty(); }
    /// The table a designer reads: the figures, the route drawn on the board, and the failures.
    [[nodiscard]] std::string table() const;
};

/// Checks a level record. `readTraces` are the lines written while its file was read;
/// any of them counts as trouble.
[[nodiscard]] LevelReport checkLevel(const zozizav::LevelSave& level, const std::vector<std::string>& readTraces = {});
/// Reads a shipped level file as the game does (named after the file) and checks it.
[[nodiscard]] LevelReport checkLevelFile(const std::filesystem::path& file);

} // namespace content
