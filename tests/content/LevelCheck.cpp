/*
 * Judges whether a saved level can be won at a cost near its budget, and prints the verdict as a
 * table. checkLevelFile reads a file and hands the level to checkLevel, which has loadBoard put it
 * on a play screen and copy what matters of each tile into a plain Board. RouteSearch finds the
 * cheapest chain of pipes over that copy, and straightRoute prices the direct line for comparison.
 * Problems are gathered as failure strings in a LevelReport; only a level that cannot be read or
 * loaded ends the check early. Prices, budget and timing come from the static GameSettings.
 */
#include "content/LevelCheck.hpp"

#include "kit/BoardKit.hpp"

#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Terrain.hpp"
#include "board/TileSides.hpp"
#include "board/TileUtils.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainSets.hpp"
#include "effects/EffectCollection.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/StationaryProtesterGroup.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/storage/Folder.hpp"
#include "platform/system/Trace.hpp"
#include "level-source/LevelSource.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "save/LevelFiles.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/VantorGame.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <queue>
#include <set>
#include <sstream>
#include <stdexcept>
#include <tuple>

namespace content {

using namespace zozizav;

namespace {

constexpr int COLUMNS = GameConstants::GRID_TILES_WIDE;
constexpr int ROWS = GameConstants::GRID_TILES_HIGH;
constexpr int TILES = COLUMNS * ROWS;
// Column and row steps across the sides 0 left, 1 top, 2 right and 3 bottom. This order must match
// the TileSides values and the directions of starts, ends and fills, since those are used as
// indexes into these arrays.
constexpr std::array<int, 4> DI = {-1, 0, 1, 0};
constexpr std::array<int, 4> DJ = {0, -1, 0, 1};

// A route is ranked by its cost first and its threats second, as one number.
using Weight = std::int64_t;
// The cost sits above the low 24 bits and the threats within them: cost 3 with 5 threats is 3 *
// 16777216 + 5 = 50331653, and dividing by the scale gives back 3 with remainder 5. This holds
// while the threats of a whole route stay below 16777216.
constexpr Weight COST_SCALE = Weight(1) << 24;
// A quarter of the largest value leaves room to add weights without overflow.
constexpr Weight NO_ROUTE = std::numeric_limits<Weight>::max() / 4;
// Beyond this many steps the exact search of non-crossing routes gives up and says so.
constexpr long SEARCH_LIMIT = 5'000'000;

// Facing sides are two apart, so gas leaving through 3 (bottom) enters the next tile through 1
// (top).
int opposite(int side) { return (side + 2) % 4; }

// What the route search needs of one tile of the loaded board.
struct Cell {
    bool buildable = false;
    std::string preLaid = PipeTypes::NONE;
    int cost = 0;
    int threats = 0;
    bool hasTerrain = false;
};

struct Board {
    std::array<Cell, TILES> cells;
    int start = 0;
    int startSide = 0;
    int end = 0;
    int exitSide = 0;

    [[nodiscard]] const Cell& at(int tile) const { return cells[std::size_t(tile)]; }
    // Tiles run down one column after another: column 2, row 3 is 2 * ROWS + 3. column() and row()
    // undo this by division and remainder.
    [[nodiscard]] static int index(int i, int j) { return i * ROWS + j; }
    [[nodiscard]] static int column(int tile) { return tile / ROWS; }
    [[nodiscard]] static int row(int tile) { return tile % ROWS; }
    // The tile across `side`, or -1 off the board.
    [[nodiscard]] static int neighbour(int tile, int side)
    {
        const int i = column(tile) + DI[std::size_t(side)];
        const int j = row(tile) + DJ[std::size_t(side)];
        // The limits are checked before column and row are joined. Row -1 of column 2 would
        // otherwise become 2 * ROWS - 1, the bottom tile of column 1.
        return i < 0 || j < 0 || i >= COLUMNS || j >= ROWS ? -1 : index(i, j);
    }
};

// The piece a tile needs to take the gas in through `entry` and out through
// `exit`, and whether it is the one lying there; nothing where it cannot.
struct Piece {
    std::string kind;
    bool preLaid = false;
};

std::optional<Piece> pieceFor(const Cell& cell, int entry, int exit)
{
    // Gas cannot leave by the side it came in through, so equal sides are refused before any type
    // is looked up.
    if (!cell.buildable || entry == exit) {
        return std::nullopt;
    }
    if (cell.preLaid == PipeTypes::NONE) {
        return Piece{TileUtils::getTypeFromFillStartAndEnd(
                         entry, exit, {PipeTypes::HORIZONTAL_RESEVOIR, PipeTypes::VERTICAL_RESEVOIR}),
                     false};
    }
    // A pipe already lying here is not swapped, so it serves only if the fill that starts at
    // `entry` comes out at `exit`. An unknown pipe type, or a side without a fill, blocks the way.
    const auto pipe = PipeCollection::getDefinition(cell.preLaid);
    if (!pipe) {
        return std::nullopt;
    }
    const auto fill = FillCollection::getDefinition(pipe->getFillByStart(entry));
    if (!fill || fill->exit != exit) {
        return std::nullopt;
    }
    return Piece{cell.preLaid, true};
}

Weight weightOf(const Cell& cell, const Piece& piece)
{
    // A pre-laid pipe costs nothing, and the threats around it are not counted either.
    return piece.preLaid ? 0 : Weight(cell.cost) * COST_SCALE + cell.threats;
}

// The search for the cheapest route. First the cheapest way on from every
// (tile, entry side) to the end, over chains that may cross themselves; that
// is a lower bound of the real thing, so a depth-first search of chains that
// never visit a tile twice, led by it and cut by it, finds the cheapest real
// route at once unless the bound's own best way crosses itself.
class RouteSearch {
public:
    // Only a reference to the board is kept, so the board must outlive the search.
    explicit RouteSearch(const Board& board) : _board(board) { boundsToEnd(); }

    // tiles and pieces run in parallel from start to end: pieces[k] lies on tiles[k].
    struct Found {
        std::vector<int> tiles;
        std::vector<Piece> pieces;
        Weight weight = NO_ROUTE;
    };

    // Nothing when no route exists; throws std::runtime_error when the search gives up.
    std::optional<Found> cheapest()
    {
        // Without a bound at the start, not even a self-crossing chain arrives, and the
        // depth-first search can be skipped. The check of _best further down catches boards where
        // only self-crossing chains arrive.
        if (bound(_board.start, _board.startSide) >= NO_ROUTE) {
            return std::nullopt;
        }
        _visited.fill(false);
        _best = {};
        _steps = 0;
        Found path;
        search(_board.start, _board.startSide, 0, path);
        if (_best.weight >= NO_ROUTE) {
            return std::nullopt;
        }
        return _best;
    }

private:
    // Four slots per tile, one for each entry side: tile 10 entered through side 3 is slot 43. The
    // value includes the weight of the tile itself.
    [[nodiscard]] Weight bound(int tile, int entry) const { return _bound[std::size_t(tile * 4 + entry)]; }

    // Dijkstra's algorithm run backwards from the end over pairs of tile and entry side. It needs
    // weights that are not negative, because only then is a pair final once it leaves the queue.
    void boundsToEnd()
    {
        _bound.fill(NO_ROUTE);
        using Entry = std::tuple<Weight, int, int>; // weight, tile, entry side
        std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
        const Cell& end = _board.at(_board.end);
        for (int entry = 0; entry < 4; ++entry) {
            if (auto piece = pieceFor(end, entry, _board.exitSide)) {
                _bound[std::size_t(_board.end * 4 + entry)] = weightOf(end, *piece);
                open.emplace(weightOf(end, *piece), _board.end, entry);
            }
        }
        while (!open.empty()) {
            const auto [weight, tile, entry] = open.top();
            open.pop();
            // An improved pair is pushed again rather than changed inside the queue, so its older,
            // heavier entry is still waiting and is skipped here.
            if (weight > bound(tile, entry)) {
                continue;
            }
            // Which tiles hand the gas on into `tile` through `entry`: the one across it.
            const int before = Board::neighbour(tile, entry);
            // A route stops at the end tile, so that tile never serves as a step on the way.
            if (before < 0 || before == _board.end) {
                continue;
            }
            const int exit = opposite(entry);
            const Cell& cell = _board.at(before);
            for (int beforeEntry = 0; beforeEntry < 4; ++beforeEntry) {
                auto piece = pieceFor(cell, beforeEntry, exit);
                if (!piece) {
                    continue;
                }
                const Weight through = weight + weightOf(cell, *piece);
                Weight& known = _bound[std::size_t(before * 4 + beforeEntry)];
                if (through < known) {
                    known = through;
                    open.emplace(through, before, beforeEntry);
                }
            }
        }
    }

    // Adds the tile to `path` and _visited, tries each way on, and takes both back before
    // returning, so the caller finds them as it left them. `sofar` is the weight of the tiles
    // before this one. The give-up exception skips that undoing, which is why cheapest() resets
    // _visited and _steps before it starts.
    void search(int tile, int entry, Weight sofar, Found& path)
    {
        if (++_steps > SEARCH_LIMIT) {
            throw std::runtime_error("the route search gave up after " + std::to_string(SEARCH_LIMIT) + " steps");
        }
        const Cell& cell = _board.at(tile);
        _visited[std::size_t(tile)] = true;
        path.tiles.push_back(tile);
        if (tile == _board.end) {
            if (auto piece = pieceFor(cell, entry, _board.exitSide)) {
                const Weight total = sofar + weightOf(cell, *piece);
                if (total < _best.weight) {
                    _best = path;
                    // Each caller pushes its tile's piece before going deeper, so here the path
                    // has one piece fewer than tiles until the end's own piece is added.
                    _best.pieces.push_back(*piece);
                    _best.weight = total;
                }
            }
        } else {
            struct Step {
                Weight weight;
                int exit;
                Piece piece;
            };
            std::vector<Step> steps;
            for (int exit = 0; exit < 4; ++exit) {
                const int next = Board::neighbour(tile, exit);
                auto piece = pieceFor(cell, entry, exit);
                if (next < 0 || _visited[std::size_t(next)] || !piece) {
                    continue;
                }
                const Weight onward = bound(next, opposite(exit));
                if (onward >= NO_ROUTE) {
                    continue;
                }
                // Weight so far, plus this tile, plus the bound onward: no route through this exit
                // can be lighter.
                steps.push_back({sofar + weightOf(cell, *piece) + onward, exit, *piece});
            }
            // Stable, so equal steps stay in side order and the same board gives the same route
            // every time.
            std::stable_sort(steps.begin(), steps.end(),
                             [](const Step& a, const Step& b) { return a.weight < b.weight; });
            for (const Step& step : steps) {
                // Steps are in rising order, so the first that cannot beat the best ends the loop.
                // With steps of 40, 40 and 55, where the first led to a route of 40, the second
                // already stops it; a later route of equal weight is not taken.
                if (step.weight >= _best.weight) {
                    break;
                }
                path.pieces.push_back(step.piece);
                search(Board::neighbour(tile, step.exit), opposite(step.exit),
                       sofar + weightOf(cell, step.piece), path);
                path.pieces.pop_back();
            }
        }
        path.tiles.pop_back();
        _visited[std::size_t(tile)] = false;
    }

    const Board& _board;
    std::array<Weight, TILES * 4> _bound{};
    std::array<bool, TILES> _visited{};
    Found _best;
    long _steps = 0;
};

// The straight route when start and end share a row or column: every tile
// between them, each passing the gas on towards the end. Its weight, or nothing.
std::optional<Weight> straightRoute(const Board& board)
{
    const int si = Board::column(board.start), sj = Board::row(board.start);
    const int ei = Board::column(board.end), ej = Board::row(board.end);
    if (si != ei && sj != ej) {
        return std::nullopt;
    }
    int towards = 0;
    if (ei > si) {
        towards = TileSides::RIGHT;
    } else if (ei < si) {
        towards = TileSides::LEFT;
    } else if (ej > sj) {
        towards = TileSides::BOTTOM;
    } else {
        towards = TileSides::TOP;
    }
    Weight total = 0;
    int entry = board.startSide;
    // The end lies on this line, so the walk reaches it before leaving the board. When start and
    // end are one tile, `towards` goes unused and the gas passes from startSide straight to
    // exitSide.
    for (int tile = board.start;; tile = Board::neighbour(tile, towards)) {
        const int exit = tile == board.end ? board.exitSide : towards;
        auto piece = pieceFor(board.at(tile), entry, exit);
        // This also happens when the start takes its gas in from the side that faces the end,
        // since entry and exit are then equal.
        if (!piece) {
            return std::nullopt;
        }
        total += weightOf(board.at(tile), *piece);
        if (tile == board.end) {
            return total;
        }
        entry = opposite(towards);
    }
}

int costOf(const Tile& tile)
{
    double multiplier = 1;
    if (tile.terrain->type != TerrainSets::NONE) {
        if (auto terrain = TerrainCollection::getDefinition(tile.terrain->type)) {
            multiplier = terrain->costMulitplier;
        }
    }
    // lround takes halves away from zero: a pipe cost of 3 at a multiplier of 1.5 gives 5. Bare
    // tiles and unknown terrain keep the plain pipe cost.
    return static_cast<int>(std::lround(GameSettings::pipeCost * multiplier));
}

// Loads the level onto a play screen's board and reads off what the search
// needs. Every trace line of the load goes to `traces`; nothing when the board refuses the level.
std::optional<Board> loadBoard(const LevelSave& level, std::vector<std::string>& traces)
{
    boardkit::Board screen;
    const auto& grid = screen.grid;
    std::optional<Board> board;
    // Opened after the screen is built, so it catches the load and the frame after it but not the
    // set-up.
    platform::TraceCapture loading;
    if (grid->load(level)) {
        // A frame, so that whatever the level placed takes its first step too.
        screen.host.step(1);
        board.emplace();
        board->start = Board::index(level.startI, level.startJ);
        board->startSide = StartCollection::getDefinition(level.startType)->startDirection;
        board->end = Board::index(level.endI, level.endJ);
        board->exitSide = EndCollection::getDefinition(level.endType)->exitDirection;
        for (int i = 0; i < COLUMNS; ++i) {
            for (int j = 0; j < ROWS; ++j) {
                const Tile& tile = *grid->getTileByIndex(i, j);
                Cell& cell = board->cells[std::size_t(Board::index(i, j))];
                cell.buildable = tile.canBuildOnTile();
                cell.preLaid = tile.pipe->type;
                cell.cost = costOf(tile);
                // Whole tens only: a threat of 35 counts as 3.
                cell.threats = tile.calculateThreat() / 10;
                cell.hasTerrain = tile.terrain->type != TerrainSets::NONE;
            }
        }
    }
    // Set on both outcomes, so a refused level hands back its trace lines as well.
    traces = loading.lines();
    return board;
}

std::string percentFrom(int value, int reference)
{
    if (reference == 0) {
        return "n/a";
    }
    // 120 against 100 gives "+20 %" and 95 gives "-5 %". The minus sign comes with the number; the
    // plus has to be added.
    const long percent = std::lround(100.0 * (value - reference) / reference);
    return (percent > 0 ? "+" : "") + std::to_string(percent) + " %";
}

} // namespace

std::optional<Region> regionOf(const std::string& levelName)
{
    static const std::set<std::string> names = [] {
        std::set<std::string> all;
        for (int n = 1; n <= 24; ++n) {
            all.insert((n < 10 ? "0" : "") + std::to_string(n));
        }
        return all;
    }();
    // Only the exact two-digit names pass, so "7" and "25" give nothing. It also means stoi below
    // gets nothing but digits.
    if (!names.contains(levelName)) {
        return std::nullopt;
    }
    const int number = std::stoi(levelName);
    // stoi reads base ten, so "08" is 8 and still forest, while "09" is the first farmland level.
    return number <= 8 ? Region::Forest : number <= 16 ? Region::Farmland : Region::Rural;
}

std::string regionName(Region region)
{
    switch (region) {
    case Region::Forest: return "forest";
    case Region::Farmland: return "farmland";
    case Region::Rural: return "rural";
    }
    return {};
}

const std::vector<std::string>& regionTerrain(Region region)
{
    using Ts = TerrainSets;
    auto join = [](std::initializer_list<std::vector<std::string>> groups) {
        std::vector<std::string> all;
        for (const auto& group : groups) {
            all.insert(all.end(), group.begin(), group.end());
        }
        return all;
    };
    const std::vector<std::string> dirtRoads = {Ts::DIRT_ROAD_DOWN_LEFT, Ts::DIRT_ROAD_DOWN_RIGHT,
                                                Ts::DIRT_ROAD_HORIZONTAL, Ts::DIRT_ROAD_UP_LEFT,
                                                Ts::DIRT_ROAD_UP_RIGHT, Ts::DIRT_ROAD_VERTICAL};
    // Built on the first call and kept, so the returned references stay valid. farmland copies
    // forest and has to come after it.
    static const std::vector<std::string> forest = join({Ts::WATER, Ts::TREES, Ts::BUSHES, dirtRoads});
    static const std::vector<std::string> farmland =
        join({forest, Ts::BASIC, Ts::FARM_BUILDINGS, {Ts::HOUSE, Ts::HAY_BALES, Ts::TRACTOR, Ts::MAILBOX}});
    static const std::vector<std::string> rural =
        join({Ts::WATER, Ts::TREES, Ts::BUSHES, Ts::ROADS, Ts::MISC_BUILDINGS_AND_OBJECTS});
    switch (region) {
    case Region::Forest: return forest;
    case Region::Farmland: return farmland;
    case Region::Rural: return rural;
    }
    throw std::logic_error("regionTerrain: no such region");
}

LevelReport checkLevel(const LevelSave& level, const std::vector<std::string>& readTraces)
{
    LevelReport report;
    report.name = level.name;
    auto fail = [&](std::string what) { report.failures.push_back(std::move(what)); };

    for (const std::string& line : readTraces) {
        fail("reading the file traced: " + line);
    }
    std::vector<std::string> loadTraces;
    const std::optional<Board> board = loadBoard(level, loadTraces);
    for (const std::string& line : loadTraces) {
        fail("loading the board traced: " + line);
    }
    if (!board) {
        fail("the board refused the level");
        return report;
    }
    report.loaded = true;

    report.budget = static_cast<int>(std::lround(GameSettings::setBudgetForLevel(level.name, 0)));
    // The setters change shared settings for this level, so they must run before the delay and the
    // speed are read below.
    GameSettings::setCountdownTime(level.name);
    GameSettings::setFlowSpeedForLevel(level.name);
    report.countdownSeconds = GameSettings::flowStartDelay / 1000;
    report.flowSpeed = GameSettings::fillSpeedMultiplier;

    for (const Cell& cell : board->cells) {
        report.terrainTiles += cell.hasTerrain ? 1 : 0;
    }
    // Multiplying avoids a rounded division: of 100 tiles, 25 would pass and 24 would fail.
    if (report.terrainTiles * 4 < TILES) {
        fail("only " + std::to_string(report.terrainTiles) + " of " + std::to_string(TILES)
             + " tiles have terrain, fewer than a quarter");
    }

    if (const std::optional<Region> region = regionOf(level.name)) {
        const std::vector<std::string>& allowed = regionTerrain(*region);
        // A set, so a kind used on many tiles is reported once.
        std::set<std::string> foreign;
        for (const auto& column : level.terrainTypes) {
            for (const std::string& kind : column) {
                if (kind != TerrainSets::NONE && std::find(allowed.begin(), allowed.end(), kind) == allowed.end()) {
                    foreign.insert(kind);
                }
            }
        }
        for (const std::string& kind : foreign) {
            fail("terrain \"" + kind + "\" is not of the " + regionName(*region) + " region");
        }
    } else {
        fail("\"" + level.name + "\" is not a level of a region (01 to 24)");
    }

    std::optional<RouteSearch::Found> found;
    // Tells a search that gave up from one that proved there is no route, as both leave `found`
    // empty.
    bool gaveUp = false;
    try {
        found = RouteSearch(*board).cheapest();
    } catch (const std::runtime_error& error) {
        fail(error.what());
        gaveUp = true;
    }
    if (!found && !gaveUp) {
        fail("no winnable route from the start to the end");
    } else if (found) {
        report.cheapestCost = static_cast<int>(found->weight / COST_SCALE);
        report.threatsBesideRoute = static_cast<int>(found->weight % COST_SCALE);
        for (std::size_t k = 0; k < found->tiles.size(); ++k) {
            const int tile = found->tiles[k];
            const Cell& cell = board->at(tile);
            const Piece& piece = found->pieces[k];
            // Pre-laid tiles are reported with zeros, so the costs along the route add up to
            // cheapestCost.
            report.route.push_back({Board::column(tile), Board::row(tile), piece.kind, piece.preLaid,
                                    piece.preLaid ? 0 : cell.cost, piece.preLaid ? 0 : cell.threats});
        }
        // More than a fifth off in either direction: with a budget of 100, a cost of 120 passes
        // because 20 * 5 is not above 100, and 121 fails.
        if (std::abs(report.cheapestCost - report.budget) * 5 > report.budget) {
            fail("the cheapest route costs " + std::to_string(report.cheapestCost)
                 + ", more than 20 % from the budget of " + std::to_string(report.budget));
        }
        if (const std::optional<Weight> straight = straightRoute(*board)) {
            report.straightCost = static_cast<int>(*straight / COST_SCALE);
            // Only costs are compared, so a straight route with more threats still fails the level
            // when it costs the same.
            if (*report.straightCost == report.cheapestCost) {
                fail("the straight route from the start to the end is a cheapest route ("
                     + std::to_string(report.cheapestCost) + ")");
            }
        }
    }

    // One string per row, indexed row first, unlike the tile index. The route is drawn last, over
    // the terrain marks, and a piece without a symbol shows as '?'.
    report.routeMap.assign(ROWS, std::string(COLUMNS, '.'));
    for (int tile = 0; tile < TILES; ++tile) {
        const Cell& cell = board->at(tile);
        if (cell.hasTerrain) {
            report.routeMap[std::size_t(Board::row(tile))][std::size_t(Board::column(tile))] =
                cell.buildable ? ':' : 'o';
        }
    }
    for (const RouteTile& step : report.route) {
        report.routeMap[std::size_t(step.j)][std::size_t(step.i)] = LevelSource::symbolOf(step.piece).value_or('?');
    }
    return report;
}

LevelReport checkLevelFile(const std::filesystem::path& file)
{
    LevelSave::registerClassAliases();
    platform::TraceCapture reading;
    const platform::Folder folder(file.parent_path(), platform::Folder::Access::ReadOnly);
    auto level = LevelFiles::readLevelFile(folder, file.filename().string());
    // Copied now, so lines traced later, while the board loads, are not reported as reading
    // traces.
    const std::vector<std::string> traces = reading.lines();
    if (!level) {
        LevelReport report;
        report.name = LevelFiles::levelNameFromFileName(file.filename().string());
        report.failures.push_back("the file cannot be read: " + level.error());
        return report;
    }
    // The file name decides, because the region, budget, countdown and flow speed are all chosen
    // by level.name.
    level.value()->name = LevelFiles::levelNameFromFileName(file.filename().string());
    return checkLevel(*level.value(), traces);
}

std::string LevelReport::table() const
{
    std::ostringstream out;
    const std::optional<Region> region = regionOf(name);
    out << "Level " << name << " (" << (region ? regionName(*region) : "no region") << ")\n";
    // A level that did not load shows only its heading and its failures.
    if (loaded) {
        int laid = 0;
        for (const RouteTile& step : route) {
            laid += step.preLaid ? 0 : 1;
        }
        char speed[32];
        // %g leaves out trailing zeros: a speed of 1.50 prints as 1.5.
        std::snprintf(speed, sizeof speed, "%g", flowSpeed);
        out << "  cheapest route   " << (route.empty() ? std::string("none") : std::to_string(cheapestCost))
            << " against a budget of " << budget
            << (route.empty() ? std::string() : " (" + percentFrom(cheapestCost, budget) + ")") << "\n";
        out << "  straight route   "
            << (straightCost ? std::to_string(*straightCost) : std::string("none")) << "\n";
        out << "  route length     " << route.size() << " tiles, " << laid << " to lay, "
            << route.size() - std::size_t(laid) << " pre-laid\n";
        out << "  terrain          " << terrainTiles << " of " << TILES << " tiles ("
            << std::lround(100.0 * terrainTiles / TILES) << " %)\n";
        out << "  threats beside   " << threatsBesideRoute << "\n";
        out << "  countdown        " << countdownSeconds << " s, flow speed " << speed << "\n";
        out << "  route            (. bare, : terrain, o no building)\n";
        for (const std::string& line : routeMap) {
            out << "                   " << line << "\n";
        }
    }
    if (failures.empty()) {
        out << "  passes\n";
    }
    for (const std::string& failure : failures) {
        out << "  FAILS: " << failure << "\n";
    }
    return out.str();
}

} // namespace content
