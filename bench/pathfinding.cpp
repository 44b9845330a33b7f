// One search of the level's path finder from corner to corner of a busy
// 11 x 10 board, as the budget estimate and the piece generator run it: trees,
// corn, bushes, roads, water and buildings, a pipeline of 14 pieces, cows and
// playing children, entered only where building is safest.
// Target: pathTo under 0.5 ms per search (Release).
#include "board/GameData.hpp"
#include "board/DumpTruck.hpp"
#include "board/FlowController.hpp"
#include "board/ViewScreen.hpp"
#include "board/Grid.hpp"
#include "board/PathFinder.hpp"
#include "board/TileUtils.hpp"
#include "collections/AnimalCollection.hpp"
#include "collections/EndCollection.hpp"
#include "collections/FillCollection.hpp"
#include "collections/PipeCollection.hpp"
#include "collections/StartCollection.hpp"
#include "collections/TerrainCollection.hpp"
#include "constants/PipeTypes.hpp"
#include "constants/TerrainTypes.hpp"
#include "effects/EffectCollection.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/system/Trace.hpp"
#include "save/LevelSave.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/VantorGame.hpp"
#include "vantorgame/Scopes.hpp"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

using namespace zozizav;

namespace {

// An empty root: create() adds nothing, and the benchmark itself puts the play screen on it.
class Root : public VantorGame {
protected:
    void create() override {}
};

// A row per board row; each character a tile, '.' for open ground.
constexpr const char* TERRAIN[] = {
    "..T.C.B..T.",
    ".TT.CCH.T..",
    "..=.CC..Www",
    "TT=...S..W.",
    "..=.TT...W.",
    "..=..B..HW.",
    "C.=.B..T.W.",
    "CC=..TT.===",
    "...H....=..",
    "T..B..C.=..",
};
// Laid out like TERRAIN, 10 strings of 11 characters, and read with the same indices. The pipeline
// enters at the left of row 2, turns down in column 5, runs right along row 4 and stops at column
// 9, row 5.
constexpr const char* PIECES[] = {
    "...........",
    "...........",
    "-----7.....",
    ".....|.....",
    ".....L---7.",
    ".........|.",
    "...........",
    "...........",
    "...........",
    "...........",
};

// Turns the two character maps into a level through one lookup table each. A character without an
// entry makes at() throw, so a new symbol needs its line in the table first.
LevelSave busyLevel()
{
    const std::map<char, std::string> ground = {
        {'.', TerrainTypes::NONE},         {'T', TerrainTypes::TREE_1},     {'C', TerrainTypes::CORN},
        {'B', TerrainTypes::BUSH_2},       {'H', TerrainTypes::HOUSE},      {'S', TerrainTypes::SILO},
        {'W', TerrainTypes::WATER_3},      {'w', TerrainTypes::WATER_5},    {'=', TerrainTypes::ROAD_VERTICAL},
    };
    const std::map<char, std::string> piece = {
        {'.', PipeTypes::NONE},          {'-', PipeTypes::HORIZONTAL},      {'|', PipeTypes::VERTICAL},
        {'7', PipeTypes::BEND_DOWN_LEFT}, {'L', PipeTypes::BEND_UP_RIGHT},
    };
    LevelSave level;
    level.name = "bench";
    level.terrainTypes.assign(11, std::vector<std::string>(10));
    level.pipeTypes.assign(11, std::vector<std::string>(10));
    for (int j = 0; j < 10; ++j) {
        for (int i = 0; i < 11; ++i) {
            // The text is indexed row first, the level column first, so the indices swap: the 'W'
            // at TERRAIN[2][8] becomes WATER_3 in terrainTypes[8][2].
            level.terrainTypes[std::size_t(i)][std::size_t(j)] = ground.at(TERRAIN[j][i]);
            level.pipeTypes[std::size_t(i)][std::size_t(j)] = piece.at(PIECES[j][i]);
        }
    }
    level.startType = PipeTypes::START_RIGHT;
    level.startI = 0;
    level.startJ = 2;
    level.endType = PipeTypes::END_RIGHT;
    level.endI = 10;
    level.endJ = 6;
    level.animals = {{"cow", 3, 6}, {"cow", 7, 3}, {"sheep", 1, 8}};
    level.effects = {{"ChildrenPlaying", 6, 8}, {"30 second stationary protesters", 1, 5}};
    return level;
}

// Brings up a real play screen on the headless host, loads the board and then times nothing but
// the search. The trace capture and the host are declared first, so they are destroyed last, after
// the board and the root.
void BM_PathToCornerToCorner(benchmark::State& state)
{
    platform::TraceCapture quiet;
    platform::HeadlessHost host;
    GameData::init();
    auto root = std::make_shared<Root>();
    host.stage().addChild(root);
    root->changeState<ViewScreen>();
    host.step(1);
    const auto grid = dynamic_cast<ViewScreen*>(IPlayScreen::current())->makeBoard();
    if (!grid->load(busyLevel())) {
        state.SkipWithError("the bench level was refused");
        return;
    }
    auto finder = PathFinder::instance();
    // The finder is given the grid only once the level is loaded into it.
    finder->init(*grid);
    // Opposite corners, both open ground in TERRAIN. The tiles are held by reference, so grid has
    // to stay alive as long as the searches run.
    const Tile& from = *grid->getTileByIndex(0, 0);
    const Tile& to = *grid->getTileByIndex(10, 9);
    // Made once here, so that wrapping the function as an Accept is not part of the timing.
    const PathFinder::Accept accept = TileUtils::isTileSafestForBuilding;

    std::size_t steps = 0;
    for (auto _ : state) {
        auto path = finder->pathTo(from, to, accept);
        // Each pass overwrites the count. The board is not stepped between searches and the ends
        // stay the same, so the last count stands for the run; no path counts as 0.
        steps = path ? path->size() : 0;
        benchmark::DoNotOptimize(path);
    }
    // Without a route the time would be that of a failed search, so the run is marked as an error
    // rather than reported as a result.
    if (steps == 0) {
        state.SkipWithError("no route across the bench board");
    }
    state.counters["tiles"] = double(steps);

    // Taken down from the inside out: the finder, the screen, the root that carries it, and the
    // run's scope last. The finder is reached through instance(), so leaving this function would
    // not by itself clear what init() gave it.
    finder->destroy();
    root->getState()->destroy();
    root->destroy();
    Scopes::end(Scope::Run);
}
// In microseconds, the target of 0.5 ms reads as 500.
BENCHMARK(BM_PathToCornerToCorner)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
