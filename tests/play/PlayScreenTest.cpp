/*
 * Checks that the play screen keeps its children sorted by layer while tiles, terrain and effects
 * are added or changed, and that tearing a level down leaves nothing behind. Each test builds a
 * Board, which gives access to the screen, the grid and the host that steps frames. The layer
 * tests change the board and then hand its screen to expectLayersInOrder, which recounts the
 * children and compares the result with the screen's own counts. The leak tests read global
 * counters before the Board exists and again after its scope has closed, so the Board's own
 * destruction is part of what they measure.
 */
#include "kit/BoardKit.hpp"

#include "constants/Depths.hpp"
#include "constants/EffectTypes.hpp"
#include "board/PathFinder.hpp"
#include "platform/display/Shape.hpp"
#include "platform/events/EventDispatcher.hpp"
#include "vantorgame/Scopes.hpp"
#include "settings/PlatformSettings.hpp"

#include <gtest/gtest.h>

#include <array>

using namespace zozizav;
using boardkit::Board;
using boardkit::ProbeEffect;
using P = PipeTypes;
using T = TerrainTypes;

namespace {

/// The counts agree with the children on each layer, counted children lie in
/// layer order, and every uncounted child lies above them.
void expectLayersInOrder(const BoardScreen& screen)
{
    std::array<int, Depths::LAYER_COUNT> seen{};
    // Starts below every counted layer, so a first child on layer 0 passes.
    int lastLayer = -1;
    bool uncountedSeen = false;
    for (const auto& child : screen.childList()) {
        const auto layer = Depths::layerOf(*child);
        // A child may have no layer at all, so that is tested before the value is read; a layer
        // outside the range is treated the same way.
        const bool counted = layer && *layer >= 0 && *layer < Depths::LAYER_COUNT;
        if (!counted) {
            uncountedSeen = true;
            continue;
        }
        EXPECT_FALSE(uncountedSeen) << "a child of layer " << *layer << " lies above an uncounted child";
        // Equal layers may follow each other: 0, 1, 1, 3 passes, while 0, 3, 1 fails at the last
        // child.
        EXPECT_GE(*layer, lastLayer) << "layer " << *layer << " lies above layer " << lastLayer;
        lastLayer = *layer;
        ++seen[std::size_t(*layer)];
    }
    // Runs over all layers, not just those met above, so a count left behind on an emptied layer
    // is found too.
    for (int layer = 0; layer < Depths::LAYER_COUNT; ++layer) {
        EXPECT_EQ(screen.layers().countOf(layer), seen[std::size_t(layer)]) << "layer " << layer;
    }
}

} // namespace

TEST(PlayScreen, TheBoardGoesOnItsLayers)
{
    Board board;
    expectLayersInOrder(*board.state);
    // 11 columns of 10 rows make 110 tiles, each with one pipe and one terrain.
    EXPECT_EQ(board.state->layers().countOf(Depths::TILES), 110);
    EXPECT_EQ(board.state->layers().countOf(Depths::PIPES), 110);
    EXPECT_EQ(board.state->layers().countOf(Depths::TERRAIN), 110);
    // Within a layer, in the order made: column by column, top to bottom.
    const auto& children = board.state->childList();
    EXPECT_EQ(children[0], board.grid->checkerboard());
    EXPECT_EQ(children[1].get(), &board.tile(0, 0));
    EXPECT_EQ(children[2].get(), &board.tile(0, 1));
    // A tile's index is 1 + 10 * column + row, the 1 being the checkerboard below them, so tile
    // (1, 0) comes at 11.
    EXPECT_EQ(children[11].get(), &board.tile(1, 0));
    EXPECT_EQ(board.tile(0, 0).parent(), board.state);
    EXPECT_EQ(board.tile(0, 0).pipe->parent(), board.state);
    EXPECT_EQ(board.tile(0, 0).terrain->parent(), board.state);
    EXPECT_TRUE(board.grid->checkerboard()->cacheAsBitmap());
    EXPECT_EQ(board.state->getGrid(), board.grid);

    board.load(boardkit::emptyLevel());
    board.ground(3, 3, T::TREE_1);
    board.ground(4, 4, T::ROAD_HORIZONTAL);
    board.tile(5, 5).addEffect(std::make_shared<ProbeEffect>(EffectTypes::FINE));
    board.lay(6, 6, P::HORIZONTAL);
    board.tile(6, 6).pipe->setFillType(FillTypes::HORIZONTAL_RIGHT);
    auto unlayered = std::make_shared<platform::Shape>();
    board.state->addChild(unlayered);
    // Added after the unlayered shape on purpose: the effect has to be slotted in beneath it, and
    // the shape must still be the last child.
    board.tile(7, 7).addEffect(std::make_shared<ProbeEffect>(EffectTypes::LEAK));
    expectLayersInOrder(*board.state);
    EXPECT_EQ(board.state->childList().back(), unlayered);
}

TEST(PlayScreen, AnEffectsStartUpMayAddMoreWithoutUpsettingTheLayers)
{
    Board board;
    auto leak = std::make_shared<ProbeEffect>(EffectTypes::LEAK);
    // The depth has to be set before addEffect, which puts the effect on its layer.
    leak->depth = Depths::EFFECTS;
    // Its start-up adds one effect below its own layer and one above it.
    leak->onStart = [&board](ProbeEffect&) {
        // These adds run inside the leak's own addEffect and change the child list both below and
        // above its layer, so a position worked out before the start-up would be out of date after
        // it.
        auto wind = std::make_shared<ProbeEffect>(EffectTypes::WIND_ON_CORN);
        wind->depth = Depths::UNDER_PIPES;
        board.tile(2, 2).addEffect(wind);
        auto fine = std::make_shared<ProbeEffect>(EffectTypes::FINE);
        fine->depth = Depths::FINES_INJUNCTIONS;
        board.tile(3, 3).addEffect(fine);
    };
    board.tile(1, 1).addEffect(leak);
    // The nested adds must not start the leak a second time.
    EXPECT_EQ(leak->startUps, 1);
    EXPECT_TRUE(board.tile(2, 2).hasEffect(EffectTypes::WIND_ON_CORN));
    expectLayersInOrder(*board.state);
}

TEST(PlayScreen, TerrainChangesLayerOffTheScreenAndWaterIsEnlargedOnce)
{
    Board board;
    Terrain& terrain = *board.tile(2, 3).terrain;
    const double cornerX = board.tile(2, 3).x();
    const double cornerY = board.tile(2, 3).y();
    // Half of the 3% enlargement on a side of 65. Scaling grows the picture by 1.95 to the right
    // and down, and moving it back by 0.975 keeps it centred on its tile.
    const double shift = 65 * 0.015;

    terrain.setType(T::WATER_3);
    // The second call must not build on the first, which would give a scale of 1.0609 and twice
    // the shift.
    terrain.setType(T::WATER_3);
    EXPECT_DOUBLE_EQ(terrain.scaleX(), 1.03);
    EXPECT_DOUBLE_EQ(terrain.scaleY(), 1.03);
    EXPECT_DOUBLE_EQ(terrain.x(), cornerX - shift);
    EXPECT_DOUBLE_EQ(terrain.y(), cornerY - shift);
    EXPECT_FALSE(terrain.isTraversable());

    terrain.setType(T::TREE_1);
    EXPECT_EQ(terrain.scaleX(), 1);
    EXPECT_DOUBLE_EQ(terrain.x(), cornerX);
    EXPECT_DOUBLE_EQ(terrain.y(), cornerY);
    EXPECT_EQ(terrain.depth, Depths::TREES_AND_BUSHES);
    // The terrain was already on the screen, so the change has to take it off one count and add it
    // to the other: 110 becomes 109 and 1.
    EXPECT_EQ(board.state->layers().countOf(Depths::TERRAIN), 109);
    EXPECT_EQ(board.state->layers().countOf(Depths::TREES_AND_BUSHES), 1);
    expectLayersInOrder(*board.state);

    // Bare ground shows nothing and keeps layer and place.
    terrain.setType(T::ROAD_VERTICAL);
    terrain.setType(T::NONE);
    EXPECT_EQ(terrain.type, T::NONE);
    EXPECT_EQ(terrain.config, nullptr);
    EXPECT_TRUE(terrain.isTraversable());
    EXPECT_EQ(terrain.depth, Depths::UNDER_PIPES);
    // The road was shifted like the water, and NONE leaves that shift alone; it takes the next
    // real type, the corn below, to bring the terrain back to the corner.
    EXPECT_DOUBLE_EQ(terrain.x(), cornerX - shift);
    terrain.setType(T::CORN);
    EXPECT_DOUBLE_EQ(terrain.x(), cornerX);
    EXPECT_FALSE(terrain.cacheAsBitmap());
    expectLayersInOrder(*board.state);
}

TEST(PlayScreen, TearingTheLevelDownLeavesNothingAlive)
{
    // Compared with the count at the end instead of zero, since objects from elsewhere may already
    // be alive.
    const long before = platform::DisplayObject::liveCount();
    {
        Board board;
        // Pipes, water, an animal and several effects are mixed so that many kinds of object take
        // part in the teardown.
        LevelSave level = boardkit::emptyLevel();
        level.pipeTypes[0][4] = P::HORIZONTAL;
        level.pipeTypes[1][4] = P::HORIZONTAL;
        level.terrainTypes[3][3] = T::WATER_2;
        level.animals = {{"cow", 5, 5}};
        level.effects = {{EffectTypes::CHILDREN_PLAYING, 2, 2},
                         {EffectTypes::STATIONARY_PROTESTERS_60_SECONDS, 6, 6},
                         {EffectTypes::BIRD_ROOSTING, 7, 7}};
        board.load(level);
        auto chain = board.grid->getChain();
        FlowController::instance()->setChain(chain);
        board.tile(8, 8).addEffect(std::make_shared<ProbeEffect>(EffectTypes::LEAK));
        board.host.step(3);
    }
    EXPECT_EQ(platform::DisplayObject::liveCount(), before);
}

TEST(PlayScreen, ALevelBuiltAndTornDownTwiceLeavesNoObjectEnrolmentOrListenerBehind)
{
    const long objects = platform::DisplayObject::liveCount();
    const std::size_t listeners = platform::EventDispatcher::frameSubscriberCount();
    // The second round starts from whatever the first left behind, so it also shows whether a
    // level can be built again after a teardown.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        {
            LevelSave level = boardkit::emptyLevel();
            level.pipeTypes[0][4] = P::HORIZONTAL;
            level.animals = {{"cow", 5, 5}};
            level.effects = {{EffectTypes::STATIONARY_PROTESTERS_60_SECONDS, 6, 6}};
            Board board(level);
            FlowController::instance()->init(board.grid);
            PathFinder::instance()->init(*board.grid);
            board.host.step(3);
            // Shows that something really was enrolled; otherwise the zeros after the teardown
            // would prove nothing.
            EXPECT_GE(Scopes::enrolled(Scope::Level), 3u);
            EXPECT_EQ(TripleStationaryProtester::instances, 1);
        }
        EXPECT_EQ(platform::DisplayObject::liveCount(), objects);
        EXPECT_EQ(platform::EventDispatcher::frameSubscriberCount(), listeners);
        EXPECT_EQ(Scopes::enrolled(Scope::Level), 0u);
        EXPECT_EQ(Scopes::enrolled(Scope::Run), 0u);
        EXPECT_EQ(TripleStationaryProtester::instances, 0);
    }
}

TEST(PlayScreen, ATeardownThatTouchesEndedLevelObjectsDoesNotReviveThem)
{
    Board board(boardkit::emptyLevel());
    FlowController::instance()->init(board.grid);
    // Needed so that the null check after the teardown means something. instanceIfAny only looks,
    // whereas instance() could create the object being asked about.
    ASSERT_NE(DumpTruck::instanceIfAny(), nullptr);
    board.state->destroy();
    EXPECT_EQ(FlowController::instanceIfAny(), nullptr);
    EXPECT_EQ(DumpTruck::instanceIfAny(), nullptr);
    EXPECT_EQ(PathFinder::instanceIfAny(), nullptr);
    // A second teardown, as a screen switch after an editor's close would run.
    board.state->destroy();
    EXPECT_EQ(FlowController::instanceIfAny(), nullptr);
    EXPECT_EQ(DumpTruck::instanceIfAny(), nullptr);
    EXPECT_EQ(Scopes::enrolled(Scope::Level), 0u);
}
