/*
 * Plays presses and releases through the input handler and checks what a drop does to the tile,
 * the budget, the piece panel, the sounds and the calls made on the play screen. The Placement
 * fixture loads a level, gives the shared handler its stage, grid and panel, and then clears the
 * recordings, so that a test sees what its own drops caused. A press takes the panel's kind into a
 * preview pipe, and the release tries that kind on the truck or the tile under the pointer.
 * Settings and session outlive a single test, so the fixture sets the game flags and the budget
 * itself.
 */
#include "kit/BoardKit.hpp"
#include "kit/FlowKit.hpp"

#include "actors/Animal.hpp"
#include "board/InputHandler.hpp"
#include "constants/AnimalTypes.hpp"
#include "constants/EffectTypes.hpp"
#include "constants/FillTypes.hpp"
#include "effects/PipeRepair.hpp"
#include "settings/PlatformSettings.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;
using boardkit::ProbeEffect;
using P = PipeTypes;
using T = TerrainTypes;

namespace {

/// A panel of the tests' own: it offers one kind and counts the replacements asked for.
struct OnePiecePanel : IPiecePanel {
    std::string kind = P::NONE;
    int replaced = 0;
    [[nodiscard]] std::string getNextTileType() const override { return kind; }
    void replaceSelectedTile() override { ++replaced; }
};

// Tiles are 65 pixels wide and high, so the centre of column 2 lies 65 * 2 + 32.5 = 162.5 to the
// right of GRID_X.
double centreX(int i) { return PlatformSettings::GRID_X + 65 * i + 32.5; }
double centreY(int j) { return PlatformSettings::GRID_Y + 65 * j + 32.5; }

struct Placement {
    Board board;
    std::shared_ptr<OnePiecePanel> panel = std::make_shared<OnePiecePanel>();
    std::shared_ptr<InputHandler> input;

    /// With `countdownRunning`, the level's countdown has already started, so
    /// that placements show only what they do themselves.
    explicit Placement(const LevelSave& level = boardkit::emptyLevel(), bool countdownRunning = true)
    {
        // Both flags are global. Left on by another test, the first would make presses be refused
        // and the second would take the pointer's place from the joystick cursor.
        GameSettings::gameLockedforEndOfRound = false;
        GameSettings::arcadeModeActive = false;
        flowkit::shippedLengths();
        board.load(level);
        board.grid->refreshStartTile();
        FlowController::instance()->init(board.grid);
        // When this is skipped, the first drop starts the countdown itself and adds a Hud message
        // to the recorded calls.
        if (countdownRunning) {
            FlowController::instance()->startCountDown();
        }
        input = InputHandler::instance();
        input->setStage(&board.host.stage());
        input->setGrid(board.grid);
        input->setPanel(panel);
        input->init();
        // A plain piece costs 100, so this pays for ten. The longest run of drops below spends 800
        // and stays within it.
        SessionInfo::instance()->budget = 1000;
        // Cleared last, so that nothing recorded while the level was being set up is taken for the
        // effect of a drop.
        board.sounds->played.clear();
        board.state->calls.clear();
    }
    Placement(const Placement&) = delete;
    Placement& operator=(const Placement&) = delete;

    void press(double x, double y)
    {
        board.host.pointerDown(x, y);
        board.host.step(1);
    }
    void release(double x, double y)
    {
        board.host.pointerUp(x, y);
        board.host.step(1);
    }
    /// Picks `kind` up on the tile and lets it go there.
    void drop(const std::string& kind, int i, int j)
    {
        panel->kind = kind;
        press(centreX(i), centreY(j));
        release(centreX(i), centreY(j));
    }
};

// The order matters: a new piece resets the fill type, and full() does nothing but report an error
// while no fill type is set.
void holdGas(Tile& tile, const std::string& kind, const std::string& fill)
{
    tile.setPipe(kind);
    tile.pipe->setFillType(fill);
    tile.pipe->full();
}

} // namespace

TEST(Placement, EachDropFollowsTheRulesInOrderOnOneBoard)
{
    LevelSave level = boardkit::emptyLevel();
    level.terrainTypes[3][1] = T::ROAD_HORIZONTAL;
    level.terrainTypes[4][1] = T::MAILBOX;
    level.terrainTypes[5][1] = T::WATER_1;
    level.terrainTypes[2][4] = T::WATER_1;
    level.pipeTypes[0][4] = P::HORIZONTAL;
    level.pipeTypes[1][4] = P::HORIZONTAL;
    Placement p(level);
    // Two pipes with gas, one sound and one broken. The sound one refuses a piece without a word,
    // while the broken one is treated as a repair and answers a piece that does not match with the
    // refusing sound.
    holdGas(p.board.tile(6, 1), P::HORIZONTAL, FillTypes::HORIZONTAL_RIGHT);
    holdGas(p.board.tile(7, 1), P::BEND_LEFT_UP, FillTypes::BEND_LEFT_UP);
    p.board.tile(7, 1).pipe->isBroken = true;
    p.board.lay(8, 1, P::HORIZONTAL);
    p.board.tile(8, 1).addEffect(std::make_shared<ProbeEffect>(EffectTypes::TIME_BOMB_FOR_EXPLOSION, false));
    p.board.tile(2, 4).addEffect(std::make_shared<ProbeEffect>(EffectTypes::OPEN_PIPE_LEAK, false));
    // The chain is taken once the board is laid out. The horizontals at (0, 4) and (1, 4) lead
    // from the start to the leak at (2, 4), so a piece plugging it has a source of gas.
    FlowController::instance()->setChain(p.board.grid->getChain());

    struct Case {
        const char* name;
        int i, j;
        std::string kind;
        std::vector<std::string> sounds; // after the placement's own "startingPlacement", when laid
        std::vector<std::string> calls;
        int cost;
        std::string laid; // the tile's kind afterwards
    };
    // The rows share one board and depend on their order. The replacement at (2, 1) needs the bend
    // laid by the first row, and the last row closes the start of the chain, so it has to follow
    // the row that plugs the leak.
    const Case cases[] = {
        {"plain ground", 2, 1, P::BEND_LEFT_UP, {"startingPlacement"}, {}, 100, P::BEND_LEFT_UP},
        {"road", 3, 1, P::HORIZONTAL, {"extraCost", "startingPlacement"}, {}, 200, P::HORIZONTAL},
        {"mailbox warns, then lays", 4, 1, P::VERTICAL, {"badTouch", "startingPlacement"},
         {"say Boss pipeOnBuildings"}, 100, P::VERTICAL},
        {"water refuses", 5, 1, P::VERTICAL, {"badTouch"}, {"say Boss pipeOnWater"}, 0, P::NONE},
        {"a pipe holding gas refuses silently", 6, 1, P::VERTICAL, {}, {}, 0, P::HORIZONTAL},
        {"a replacement is charged", 2, 1, P::BEND_UP_RIGHT, {"startingPlacement"}, {}, 100, P::BEND_UP_RIGHT},
        {"a repair against a mismatch", 7, 1, P::BEND_UP_RIGHT, {"badTouch"}, {}, 0, P::BEND_LEFT_UP},
        {"a time bomb", 8, 1, P::VERTICAL, {"startingPlacement"}, {}, 100, P::VERTICAL},
        {"a leak plugged on water", 2, 4, P::HORIZONTAL, {"badTouch", "startingPlacement"},
         {"say Boss pipeOnWater", "pipeBuilt 2,4"}, 100, P::HORIZONTAL},
        {"a start piece without an opening", 0, 4, P::VERTICAL, {"startingPlacement"}, {}, 100, P::VERTICAL},
    };
    int destroyedBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto session = SessionInfo::instance();
        const int budget = session->budget;
        destroyedBefore = session->pipesDestroyed;
        // Read before the drop, because afterwards the tile shows the new piece and no longer
        // tells whether an old one was there.
        const bool hadPiece = p.board.tile(c.i, c.j).pipe->type != P::NONE;
        p.board.sounds->played.clear();
        p.board.state->calls.clear();
        p.drop(c.kind, c.i, c.j);
        EXPECT_EQ(p.board.sounds->played, c.sounds);
        EXPECT_EQ(p.board.state->calls, c.calls);
        EXPECT_EQ(budget - session->budget, c.cost);
        EXPECT_EQ(p.board.tile(c.i, c.j).pipe->type, c.laid);
        EXPECT_EQ(p.input->previewTile()->type, P::NONE);
        // A destroyed pipe is counted when a paid piece lands on an existing one: the first drop
        // on (2, 1) adds 0 and the second adds 1. Refused drops cost nothing and add nothing.
        EXPECT_EQ(session->pipesDestroyed - destroyedBefore, (c.cost > 0 && hadPiece) ? 1 : 0);
    }
    EXPECT_FALSE(p.board.tile(8, 1).hasEffect(EffectTypes::TIME_BOMB_FOR_EXPLOSION));
    EXPECT_FALSE(p.board.tile(2, 4).hasEffect(EffectTypes::OPEN_PIPE_LEAK));
    // The piece over the leak took its fill from the chain, while the vertical piece at the start
    // has no opening for the start's gas and stays without one.
    EXPECT_NE(p.board.tile(2, 4).pipe->fillType, FillTypes::NONE);
    EXPECT_EQ(p.board.tile(0, 4).pipe->fillType, FillTypes::NONE);
    // Seven of the ten rows lay a piece. The water, the pipe holding gas and the mismatched repair
    // refuse theirs, and a refused piece is not replaced in the panel either.
    EXPECT_EQ(SessionInfo::instance()->pipesBuilt, 7);
    EXPECT_EQ(p.panel->replaced, 7);
}

TEST(Placement, APieceOnTheStartTileTakesTheStartFillAlsoOverABrokenPipe)
{
    Placement p;
    Tile& start = p.board.tile(0, 4);
    start.setPipe(P::BEND_LEFT_UP);
    // The broken bend at (7, 1) in the test above was filled first and refuses a mismatch. This
    // one was given no fill, and the horizontal piece simply takes its place.
    start.pipe->isBroken = true;
    p.drop(P::HORIZONTAL, 0, 4);
    EXPECT_EQ(start.pipe->type, P::HORIZONTAL);
    EXPECT_EQ(start.pipe->fillType, FillTypes::HORIZONTAL_RIGHT);

    // A leak on the start tile is plugged only by a piece that takes the start's
    // gas; a piece closed to it leaks again by itself.
    start.setPipe(P::NONE);
    start.addEffect(std::make_shared<ProbeEffect>(EffectTypes::OPEN_PIPE_LEAK, false));
    p.board.state->calls.clear();
    p.drop(P::VERTICAL, 0, 4);
    EXPECT_EQ(start.pipe->fillType, FillTypes::NONE);
    EXPECT_TRUE(start.hasEffect(EffectTypes::OPEN_PIPE_LEAK));
    // A reference to the screen's own list, so the count after the next drop sees the new entries
    // without fetching it again.
    const auto& calls = p.board.state->calls;
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "pipeBuilt 0,4"), 0);
    p.drop(P::HORIZONTAL, 0, 4);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "pipeBuilt 0,4"), 1);
    EXPECT_EQ(start.pipe->fillType, FillTypes::HORIZONTAL_RIGHT);
    EXPECT_TRUE(start.pipe->isFilling());
}

TEST(Placement, HiddenDefectsStopAtTheLevelsMaximum)
{
    struct Case {
        const char* name;
        int maxLeaks;
        double percent;
        std::vector<bool> broken;
    };
    const Case cases[] = {
        {"no defects allowed", 0, 100, {false, false, false}},
        {"every piece, two at most", 2, 100, {true, true, false}},
    };
    // A new fixture for each row gives three empty tiles and a fresh count of leaks. With two
    // allowed at 100 percent, the pieces in columns 3 and 4 get a defect, and the one in column 5
    // stays sound because the maximum is reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Placement p;
        p.board.grid->maxLeaks = c.maxLeaks;
        p.board.grid->percentChangeForBrokenPipes = c.percent;
        std::vector<bool> broken;
        for (int i = 3; i < 6; ++i) {
            p.drop(P::VERTICAL, i, 1);
            broken.push_back(p.board.tile(i, 1).pipe->isBroken);
        }
        EXPECT_EQ(broken, c.broken);
        EXPECT_EQ(SessionInfo::instance()->leaksThisLevel, c.maxLeaks);
    }
}

TEST(Placement, APluggedLeakHidesItsDefectWhereItShows)
{
    // A piece laid at once over a leak, joined to the chain: with the defect it
    // must crack and leak, not pass the gas on as if sound.
    LevelSave level = boardkit::emptyLevel();
    level.pipeTypes[0][4] = P::HORIZONTAL;
    Placement p(level);
    // One defect allowed at 100 percent makes sure that the single piece dropped below is the one
    // that gets it.
    p.board.grid->maxLeaks = 1;
    p.board.grid->percentChangeForBrokenPipes = 100;
    Tile& tile = p.board.tile(1, 4);
    tile.addEffect(std::make_shared<ProbeEffect>(EffectTypes::OPEN_PIPE_LEAK, false));
    // Joins (1, 4) to the pipe on the start tile, so the dropped piece begins to fill at once and
    // its defect cannot stay hidden.
    FlowController::instance()->setChain(p.board.grid->getChain());
    p.drop(P::HORIZONTAL, 1, 4);
    EXPECT_TRUE(tile.pipe->isBroken);
    EXPECT_TRUE(tile.pipe->isFilling());
    EXPECT_TRUE(tile.hasEffect(EffectTypes::CRACKED_PIPE));
    EXPECT_TRUE(tile.hasEffect(EffectTypes::LEAK));
    EXPECT_EQ(SessionInfo::instance()->leaksThisLevel, 1);
}

TEST(Placement, RefusedPressesLeaveTheIdleClockAndTheDrag)
{
    Placement p;
    auto bubble = std::make_shared<platform::Sprite>();
    bubble->setName("speechbubble");
    bubble->graphics().beginFill(0xFFFFFF);
    bubble->graphics().drawRect(0, 0, 50, 50);
    bubble->graphics().endFill();
    auto word = std::make_shared<platform::Sprite>();
    word->graphics().beginFill(0);
    word->graphics().drawRect(0, 0, 10, 10);
    word->graphics().endFill();
    bubble->addChild(word);
    // The bubble's corner sits 25 pixels up and left of the tile's centre, and the press comes 20
    // up and left of it. That is (5, 5) inside the bubble, within the 10 by 10 word. The word has
    // no name of its own, so the press has to be recognised by the bubble around it.
    bubble->setPosition(centreX(3) - 25, centreY(3) - 25);
    p.board.state->addChild(bubble);
    p.panel->kind = P::VERTICAL;
    p.board.host.step(10);

    struct Case {
        const char* name;
        std::function<void()> set;
        std::function<void()> unset;
        double x, y;
    };
    const Case cases[] = {
        {"paused", [&] { p.board.root->setPaused(true); }, [&] { p.board.root->setPaused(false); }, centreX(5),
         centreY(5)},
        {"locked for the end", [] { GameSettings::gameLockedforEndOfRound = true; },
         [] { GameSettings::gameLockedforEndOfRound = false; }, centreX(5), centreY(5)},
        {"an injunction",
         [] { SessionInfo::instance()->blockInputFromInjunectionUntil = std::uint32_t(Ticker::instance().elapsed() + 1000); },
         [] { SessionInfo::instance()->blockInputFromInjunectionUntil = 0; }, centreX(5), centreY(5)},
        {"a speech bubble's word", [] {}, [] {}, centreX(3) - 20, centreY(3) - 20},
    };
    // One reading serves all the rows, so a refused press that moved the clock would fail its own
    // row and the ones after it.
    const std::int64_t before = p.input->lastActionAt;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set();
        // Lets some frames go by, so that a press which did touch the clock would leave a later
        // value than the one read before the loop.
        p.board.host.step(3);
        p.press(c.x, c.y);
        EXPECT_EQ(p.input->lastActionAt, before);
        EXPECT_EQ(p.input->previewTile()->type, P::NONE);
        c.unset();
    }
    p.board.host.step(3);
    // The same spot now accepts the press, which shows that the refusals came from the conditions
    // set in the rows and not from the place.
    p.press(centreX(5), centreY(5));
    EXPECT_GT(p.input->lastActionAt, before);
    EXPECT_EQ(p.input->previewTile()->type, P::VERTICAL);
}

TEST(Placement, APressWithNothingPickedUpOnAPieceSaysPiecesStay)
{
    Placement p;
    p.board.lay(4, 4, P::VERTICAL);
    p.press(centreX(4), centreY(4));
    EXPECT_EQ(p.board.state->calls, std::vector<std::string>{"say Boss cantMovePipes"});
    EXPECT_EQ(p.board.sounds->played, std::vector<std::string>{"badTouch"});
    // An empty tile pressed with nothing picked up adds no message, so the count stays at one.
    p.press(centreX(5), centreY(4));
    EXPECT_EQ(p.board.state->calls.size(), 1U);
}

TEST(Placement, TheTrucksDropZoneEndsAboveTheBoardAndWithinReach)
{
    Placement p;
    // The animation gives the truck a size of 100 by 50. Placed at (600, 50), its centre is then
    // 600 + 50 = 650 across and 50 + 25 = 75 down, and the distances in the table are measured
    // from there.
    boardkit::addAnimation("dumpTruck", 8, 100, 50);
    DumpTruck::instance()->destroy();
    // Makes the new truck start empty. Without it an enabled truck could begin at CAPACITY and
    // would have no room for the pieces dropped on it here.
    SessionInfo::instance()->dumpTruckWasEnabledOnPreviousLevel = true;
    auto truck = DumpTruck::instance();
    truck->setEnabled(true);
    truck->setPosition(600, 50);
    truck->startX = 600;
    p.board.state->addChild(truck);
    truck->update();
    ASSERT_DOUBLE_EQ(truck->centerX(), 650);
    ASSERT_DOUBLE_EQ(truck->centerY(), 75);

    struct Case {
        const char* name;
        bool enabled;
        double x, y;
        int load;
        int laid; // on the board's top row instead
    };
    // The board begins at y = 125, and the truck reaches less than 100 pixels from its centre. A
    // release at x = 550.1 is 99.9 away and is taken, while one at 550 is exactly 100 away and is
    // not. With the truck switched off, a release just above the line goes to the board's top row
    // instead.
    const Case cases[] = {
        {"just above the line", true, 650, 124.9, 1, 0},
        {"on the line: the board's top row", true, 650, 125, 0, 1},
        {"just within reach", true, 650 - 99.9, 75, 1, 0},
        {"out of reach", true, 550, 75, 0, 0},
        {"a switched-off truck", false, 650, 124.9, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        truck->setEnabled(c.enabled);
        // Load and replacements add up over the rows, so each row compares with its own starting
        // values.
        const int load = truck->dumpCount();
        const int replaced = p.panel->replaced;
        p.panel->kind = P::BEND_DOWN_LEFT;
        // The piece is picked up at the same spot on the board every time, so the rows differ in
        // the place of the release and in the truck's switch.
        p.press(400, 500);
        p.release(c.x, c.y);
        EXPECT_EQ(truck->dumpCount() - load, c.load);
        // The panel moves on once whether the piece was dumped or laid. Out of reach it was
        // neither, and the panel keeps it.
        EXPECT_EQ(p.panel->replaced - replaced, c.load + c.laid);
        EXPECT_EQ(p.input->previewTile()->type, P::NONE);
    }
    // The line's row got the piece.
    EXPECT_EQ(p.board.tile(7, 0).pipe->type, P::BEND_DOWN_LEFT);

    // The last row left the truck switched off. With it on and no piece in hand, a release over it
    // brings the explanation of how to dump.
    truck->setEnabled(true);
    p.panel->kind = P::NONE;
    p.board.state->calls.clear();
    p.press(400, 500);
    p.release(650, 75);
    EXPECT_EQ(p.board.state->calls, std::vector<std::string>{"say Boss howToDumpPipes"});

    // A full truck takes nothing and says nothing; the piece stays.
    while (!truck->isFull()) {
        truck->dumpPiece(P::VERTICAL);
    }
    p.board.state->calls.clear();
    p.panel->kind = P::VERTICAL;
    const int replaced = p.panel->replaced;
    p.press(400, 500);
    p.release(650, 75);
    EXPECT_EQ(p.panel->replaced, replaced);
    EXPECT_TRUE(p.board.state->calls.empty());
}

TEST(Placement, OnlyAnimalsOnTheTileAndItsSidesReact)
{
    LevelSave level = boardkit::emptyLevel();
    // The cow at (4, 4) stands on the tile and the sheep at (4, 5) shares a side with it. The cows
    // at (5, 5) and (3, 3) touch it just at a corner, so they are left out.
    level.animals = {{AnimalTypes::COW, 4, 4}, {AnimalTypes::COW, 5, 5}, {AnimalTypes::SHEEP, 4, 5},
                     {AnimalTypes::COW, 3, 3}};
    Placement p(level);
    p.board.host.step(1);
    std::vector<std::pair<int, int>> near;
    for (const auto& animal : p.input->animalsNear(p.board.tile(4, 4))) {
        near.emplace_back(animal->tileI, animal->tileJ);
    }
    EXPECT_EQ(near, (std::vector<std::pair<int, int>>{{4, 4}, {4, 5}}));
}

TEST(Placement, InJoystickModeTheCursorsFocusIsThePointer)
{
    Placement p;
    GameSettings::arcadeModeActive = true;
    InputHandler::arcadePointer = [] { return std::optional<platform::Point>({centreX(6), centreY(2)}); };
    // The drop aims at (1, 1), but the hook reports the centre of (6, 2), and that is where the
    // piece must land.
    p.drop(P::VERTICAL, 1, 1);
    EXPECT_EQ(p.board.tile(6, 2).pipe->type, P::VERTICAL);
    EXPECT_EQ(p.board.tile(1, 1).pipe->type, P::NONE);
    // The hook is static and the mode flag global, so both are put back for the tests that follow.
    InputHandler::arcadePointer = nullptr;
    GameSettings::arcadeModeActive = false;
}

namespace {
/// A play screen whose warnings about water come as tutorials, which end the drag.
class TutorialScreen : public boardkit::RecordingScreen {
public:
    void say(Speaker speaker, const std::string& id, const std::string& searchFor = {},
             const std::string& replaceWith = {}) override
    {
        RecordingScreen::say(speaker, id, searchFor, replaceWith);
        if (id == "pipeOnWater") {
            // Ends the drag from inside the handler's own drop, between the warning and the laying
            // of the piece. instanceIfAny() is used because it gives null when there is no
            // handler, where instance() would make one.
            if (auto input = InputHandler::instanceIfAny()) {
                input->clearPreview();
            }
        }
    }
};
} // namespace

TEST(Placement, AWarningShownAsATutorialEndsTheDrop)
{
    Board board;
    // The grid belongs to the screen about to be replaced, so it is let go first. The screen
    // pointer and the grid are fetched anew once the change of state has taken place.
    board.grid.reset();
    board.root->changeState<TutorialScreen>();
    board.host.step(2);
    board.state = dynamic_cast<boardkit::RecordingScreen*>(board.root->getState().get());
    ASSERT_NE(dynamic_cast<TutorialScreen*>(board.state), nullptr);
    board.grid = board.state->makeBoard();
    board.load(boardkit::emptyLevel());
    board.ground(5, 5, TerrainTypes::WATER_1);
    board.tile(5, 5).addEffect(std::make_shared<ProbeEffect>(EffectTypes::OPEN_PIPE_LEAK, false));

    auto panel = std::make_shared<OnePiecePanel>();
    panel->kind = P::VERTICAL;
    auto input = InputHandler::instance();
    input->setStage(&board.host.stage());
    input->setGrid(board.grid);
    input->setPanel(panel);
    input->init();
    SessionInfo::instance()->budget = 1000;
    board.host.pointerDown(centreX(5), centreY(5));
    board.host.pointerUp(centreX(5), centreY(5));
    board.host.step(1);
    // Without the tutorial the leak would have been plugged.
    EXPECT_EQ(board.tile(5, 5).pipe->type, P::NONE);
    // On water a leak is normally plugged for 100 after the warning. Here the drag is gone by
    // then, so the leak, the budget and the panel stay as they were.
    EXPECT_TRUE(board.tile(5, 5).hasEffect(EffectTypes::OPEN_PIPE_LEAK));
    EXPECT_EQ(SessionInfo::instance()->budget, 1000);
    EXPECT_EQ(panel->replaced, 0);
}

TEST(Placement, AMatchingPieceOnABrokenPipeStartsARepairThatTakesNoSecond)
{
    Placement p;
    Tile& tile = p.board.tile(4, 4);
    tile.setPipe(P::HORIZONTAL);
    tile.pipe->setFillType(FillTypes::HORIZONTAL_RIGHT);
    // Starts the gas but does not finish it, so the pipe is still filling when the repair begins
    // and the repair has to remember that.
    tile.pipe->fill();
    tile.pipe->isBroken = true;
    p.drop(P::HORIZONTAL_RESEVOIR, 4, 4);
    const auto repair = std::dynamic_pointer_cast<PipeRepair>(tile.getEffect(EffectTypes::PIPE_REPAIR));
    ASSERT_NE(repair, nullptr);
    EXPECT_TRUE(repair->wasFilling);
    // The kinds need not be equal to match: a horizontal reservoir is accepted for a plain
    // horizontal pipe.
    EXPECT_EQ(repair->repairingWithType, P::HORIZONTAL_RESEVOIR);
    // The broken pipe stays until the repair lays the new one; the piece is charged and used.
    EXPECT_EQ(p.board.tile(4, 4).pipe->type, P::HORIZONTAL);
    EXPECT_EQ(SessionInfo::instance()->budget, 900);
    EXPECT_EQ(p.panel->replaced, 1);

    p.board.sounds->played.clear();
    // This piece would match as well, but a repair is already under way. The same effect stays on
    // the tile, no sound is played and nothing more is charged.
    p.drop(P::HORIZONTAL, 4, 4);
    EXPECT_EQ(tile.getEffect(EffectTypes::PIPE_REPAIR), repair);
    EXPECT_TRUE(p.board.sounds->played.empty());
    EXPECT_EQ(SessionInfo::instance()->budget, 900);
}

TEST(Placement, TheFirstPlacementStartsTheCountdown)
{
    Placement p(boardkit::emptyLevel(), false);
    const auto& calls = p.board.state->calls;
    p.drop(P::VERTICAL, 4, 4);
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "say Hud flowStartCounter"), 1);
    p.drop(P::VERTICAL, 5, 4);
    // Still one message after the second drop, because the countdown is already running.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "say Hud flowStartCounter"), 1);
}

TEST(Placement, APieceBeyondTheBudgetIsLaidWithTheBossesWarning)
{
    Placement p;
    SessionInfo::instance()->budget = 50;
    // Cleared first, so that finding it set afterwards can be put down to this drop.
    PipeSounds::instance().bossGruntAfterPlacement = false;
    p.drop(P::VERTICAL, 4, 4);
    EXPECT_EQ(p.board.tile(4, 4).pipe->type, P::VERTICAL);
    // The full price is taken even when the money is short: 50 - 100 = -50. The budget may go
    // below zero, and the piece is not refused.
    EXPECT_EQ(SessionInfo::instance()->budget, -50);
    EXPECT_EQ(p.board.state->calls, std::vector<std::string>{"say Boss overBudget"});
    EXPECT_TRUE(PipeSounds::instance().bossGruntAfterPlacement);
}

TEST(Placement, APreviewPipeOfTheScreensOwnTakesOverTheDrag)
{
    Placement p;
    // A weak pointer does not keep the handler's first preview pipe alive, so the check below
    // accepts both a pipe already freed and one that is torn down but still held elsewhere.
    const std::weak_ptr<Pipe> made = p.input->previewTile();
    auto own = std::make_shared<Pipe>();
    p.board.state->addChild(own);
    p.input->setPreviewTile(own);
    EXPECT_TRUE(made.expired() || made.lock()->isDestroyed());
    p.panel->kind = P::BEND_DOWN_LEFT;
    p.press(centreX(2), centreY(2));
    EXPECT_EQ(own->type, P::BEND_DOWN_LEFT);
    p.release(centreX(2), centreY(2));
    // The release empties the preview but leaves the pipe itself in place for the next drag.
    EXPECT_EQ(own->type, P::NONE);
    // The handler's teardown takes it and lets the next level make a fresh handler.
    p.input->destroy();
    // The handler tears the pipe down although the screen supplied it, so whoever hands one over
    // must not go on using it after the handler is destroyed.
    EXPECT_TRUE(own->isDestroyed());
    EXPECT_EQ(InputHandler::instanceIfAny(), nullptr);
}
