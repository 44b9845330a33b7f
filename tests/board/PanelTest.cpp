/*
 * Checks how the piece panel moves, takes presses, places its slots and chooses pieces. Each test
 * loads a level through PanelBoard, which prepares the path finder and ties a panel to the grid;
 * panel tests then show the panel, while generator tests set up the board, rebuild the chain and
 * ask for a piece directly. Random draws are made predictable by pushing numbers to the host's
 * random source, which has to happen before the draw that uses them. The level's name matters as
 * well as its tiles, because the generator deals differently by level.
 */
#include "kit/BoardKit.hpp"

#include "board/InputHandler.hpp"
#include "board/PathFinder.hpp"
#include "board/RandomSelectableTileSelector.hpp"
#include "board/UITile.hpp"
#include "platform/display/Shape.hpp"
#include "settings/PlatformSettings.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;
using Panel = RandomSelectableTileSelector;

namespace {

/// A board running left to right along row 4: start (0, 4), end (10, 4).
LevelSave acrossRow4() { return boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, 10, 4); }

struct PanelBoard {
    Board board;
    std::shared_ptr<Panel> panel;

    explicit PanelBoard(const std::string& levelName = "12", const LevelSave& level = acrossRow4())
    {
        for (const auto& pipe : PipeCollection::getAllDefinitions()) {
            boardkit::addAnimation(pipe->bluePrintAsset, 1);
        }
        board.load(level);
        PathFinder::instance()->init(*board.grid);
        SessionInfo::instance()->levelName = levelName;
        panel = std::make_shared<Panel>(4, 4);
        panel->grid = board.grid;
    }
    // Kept apart from the constructor so that a test can push random numbers or change the scale
    // first: the panel deals its pieces and places its slots when it is shown.
    void show() { board.state->addToScreen(panel); }
    [[nodiscard]] std::vector<std::string> kinds(const std::vector<std::shared_ptr<UITile>>& slots) const
    {
        std::vector<std::string> list;
        for (const auto& slot : slots) {
            list.push_back(slot->pipe->type);
        }
        return list;
    }
    // Has to be called after the last piece is laid, since the chain is taken from the grid as it
    // stands. The status is updated last, from the chain just set.
    void chain()
    {
        board.grid->refreshStartTile();
        FlowController::instance()->init(board.grid);
        FlowController::instance()->setChain(board.grid->getChain());
        FlowController::instance()->updateStatusForChainComplete();
    }
    void pressSlot(const UITile& slot)
    {
        board.host.pointerDown(slot.x() + 20, slot.y() + 20);
        board.host.step(1);
    }
};

} // namespace

TEST(PiecePanel, AReplacementShiftsThePiecesAndEndsIdleAfterTwelveSteps)
{
    PanelBoard p;
    p.show();
    const auto& selectable = p.panel->selectableTiles();
    const auto& preview = p.panel->previewTiles();
    ASSERT_EQ(selectable.size(), 4U);
    ASSERT_EQ(preview.size(), 4U);
    EXPECT_EQ(p.panel->getNextTileType(), P::NONE);

    p.pressSlot(*selectable[2]);
    EXPECT_EQ(p.panel->getNextTileType(), selectable[2]->pipe->type);
    const auto previewsBefore = p.kinds(preview);
    const auto selectableBefore = p.kinds(selectable);

    p.panel->replaceSelectedTile();
    // The checks come before the update in each pass, so the panel is still busy after eleven
    // updates and idle after the twelfth.
    for (int step = 1; step <= 12; ++step) {
        SCOPED_TRACE(step);
        EXPECT_NE(p.panel->mode(), Panel::IDLE);
        EXPECT_EQ(p.panel->getNextTileType(), P::NONE);
        // Nothing asked during the cycle changes it.
        p.panel->replaceSelectedTile();
        p.panel->clearSelected();
        p.pressSlot(*selectable[0]);
        // The index stays at 2 for the whole cycle, although getNextTileType already answers NONE,
        // so the two are not interchangeable as a sign of a selection.
        EXPECT_EQ(p.panel->selectedIndex(), 2);
        p.panel->update();
    }
    EXPECT_EQ(p.panel->mode(), Panel::IDLE);
    EXPECT_EQ(p.panel->selectedIndex(), -1);

    auto selectableAfter = selectableBefore;
    // The last preview drops into the emptied slot 2 and previews 0 to 2 move one place along.
    // Preview 0 is freshly dealt, so its type cannot be foretold and the loop below starts at 1.
    selectableAfter[2] = previewsBefore[3];
    EXPECT_EQ(p.kinds(selectable), selectableAfter);
    const auto previewsAfter = p.kinds(preview);
    for (std::size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(previewsAfter[k], previewsBefore[k - 1]);
    }
    // Every slot is back in its place.
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_DOUBLE_EQ(preview[k]->x(), Panel::previewPositions()[k].x);
        EXPECT_DOUBLE_EQ(preview[k]->y(), Panel::previewPositions()[k].y);
        EXPECT_DOUBLE_EQ(selectable[k]->x(), Panel::selectablePositions()[k].x);
        EXPECT_DOUBLE_EQ(selectable[k]->y(), Panel::selectablePositions()[k].y);
        EXPECT_DOUBLE_EQ(selectable[k]->pipe->x(), selectable[k]->x());
    }
    // Without a selection nothing starts.
    p.panel->replaceSelectedTile();
    EXPECT_EQ(p.panel->mode(), Panel::IDLE);

    // The teardown takes every slot, piece and blueprint with it.
    const std::weak_ptr<UITile> slot = preview[0];
    const std::weak_ptr<MovieSprite> blueprint = preview[0]->bluePrintPipe;
    p.panel->destroy();
    EXPECT_EQ(p.panel->numChildren(), 0);
    EXPECT_TRUE(p.panel->selectableTiles().empty());
    EXPECT_TRUE(slot.expired() || slot.lock()->isDestroyed());
    EXPECT_TRUE(blueprint.expired() || blueprint.lock()->isDestroyed());
}

TEST(PiecePanel, APressOnAPreviewSelectsNothing)
{
    PanelBoard p;
    p.show();
    p.pressSlot(*p.panel->previewTiles()[1]);
    EXPECT_EQ(p.panel->selectedIndex(), -1);
    EXPECT_EQ(p.board.sounds->played, std::vector<std::string>{"badTouch"});
    EXPECT_EQ(p.board.state->calls, std::vector<std::string>{"say Boss pipePreview"});
    // Previews show blueprints, selectable pieces their art.
    const auto& slot = *p.panel->previewTiles()[1];
    EXPECT_FALSE(slot.pipe->visible());
    EXPECT_EQ(slot.bluePrintPipe->animation(), PipeCollection::getDefinition(slot.pipe->type)->bluePrintAsset);
    EXPECT_TRUE(p.panel->selectableTiles()[0]->pipe->visible());
}

TEST(PiecePanel, LevelElevenStartsWithAReservoirToPickUp)
{
    for (const char* level : {"11", "12"}) {
        SCOPED_TRACE(level);
        PanelBoard p(level);
        // Every draw asks for a bend, so only the seed can bring a reservoir.
        for (int k = 0; k < 200; ++k) {
            p.board.host.random().push(0.3);
        }
        p.show();
        EXPECT_EQ(p.panel->selectableTiles()[0]->pipe->type == P::HORIZONTAL_RESEVOIR, std::string(level) == "11");
    }
}

TEST(PiecePanel, AtHalfScaleThePlacesHalveButTheBarsOffsetsStay)
{
    for (double scale : {1.0, 0.5}) {
        SCOPED_TRACE(scale);
        PanelBoard p;
        // Reset first so that the factors of two passes do not multiply; show comes after the
        // scaling because the places are worked out from the scaled settings.
        PlatformSettings::resetToDesignValues();
        AnimationCollection::globalScale = scale;
        PlatformSettings::scaleOnce(scale);
        p.show();
        const double w = 65 * scale;
        // At half scale w is 32.5, so this is 31 + 23.2375 + 1.5 = 55.7375, half of the full-size
        // 111.475.
        EXPECT_DOUBLE_EQ(Panel::previewPositions()[1].x, 62 * scale + 0.715 * w + 3 * scale);
        EXPECT_DOUBLE_EQ(Panel::previewPositions()[0].y, 35.5 * scale);
        EXPECT_DOUBLE_EQ(Panel::selectablePositions()[3].x, 318 * scale + 3 * (w + scale));
        const auto bounds = [&](std::size_t k) { return p.panel->backing()[k]->graphics().bounds(); };
        // The 3 is not scaled: the bar's left edge is 62 - 3 = 59 at full size but 31 - 3 = 28 at
        // half, not 29.5. The same goes for the 5 and the 10 below.
        EXPECT_DOUBLE_EQ(bounds(0).x, 62 * scale - 3);
        EXPECT_DOUBLE_EQ(bounds(0).y, 35.5 * scale - 5);
        EXPECT_DOUBLE_EQ(bounds(0).width, 4 * (w + 6 * scale));
        EXPECT_DOUBLE_EQ(bounds(0).height, w + 10);
        EXPECT_DOUBLE_EQ(bounds(1).x, 318 * scale - 2);
        EXPECT_DOUBLE_EQ(bounds(3).height, w + 3);
        // Both settings outlast the test, so they are put back at the end of each pass. The checks
        // above are EXPECTs, which do not return early, so this is reached even when one fails.
        PlatformSettings::resetToDesignValues();
        AnimationCollection::globalScale = 1;
    }
}

TEST(PiecePanel, ReplaceAllSlidesEveryPieceIntoItsSlot)
{
    PanelBoard p;
    p.show();
    const auto previews = p.kinds(p.panel->previewTiles());
    p.panel->replaceAllTiles();
    EXPECT_EQ(p.kinds(p.panel->selectableTiles()), previews);
    const auto& s0 = *p.panel->selectableTiles()[0];
    const auto& q0 = *p.panel->previewTiles()[0];
    p.panel->update();
    // Pieces start one tile width, 65, away, the selectable ones above and the previews to the
    // left. One update covers a tenth, 6.5, so 58.5 remain; COUNTER updates in all, this one
    // included, bring them home.
    EXPECT_DOUBLE_EQ(s0.y(), s0.idlePosition.y - 65 + 6.5);
    EXPECT_DOUBLE_EQ(q0.x(), q0.idlePosition.x - 65 + 6.5);
    for (int k = 1; k < UITile::COUNTER; ++k) {
        p.panel->update();
    }
    EXPECT_DOUBLE_EQ(s0.y(), s0.idlePosition.y);
    EXPECT_DOUBLE_EQ(q0.x(), q0.idlePosition.x);
    EXPECT_EQ(s0.animationMode(), UITile::Animation::Idle);
}

// The generator.

TEST(PieceGenerator, ACompleteChainDealsUniformlyAndBlockedLevelsGetStraights)
{
    struct Case {
        const char* level;
        std::vector<std::string> dealt; // for draws k/8, k = 0..7
    };
    // Level 05 deals no reservoirs, so the list's last two entries turn into straights: draws 6
    // and 7 give HORIZONTAL and VERTICAL.
    const Case cases[] = {
        {"12", PipeTypes::TILES_FOR_PIPE_PANEL},
        {"05", {P::HORIZONTAL, P::VERTICAL, P::BEND_LEFT_UP, P::BEND_UP_RIGHT, P::BEND_RIGHT_DOWN, P::BEND_DOWN_LEFT,
                P::HORIZONTAL, P::VERTICAL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PanelBoard p(c.level);
        for (int i = 0; i <= 10; ++i) {
            p.board.lay(i, 4, P::HORIZONTAL);
        }
        p.chain();
        // An ASSERT, as an incomplete chain would send the generator along the route instead of to
        // the uniform draw.
        ASSERT_TRUE(FlowController::instance()->isChainComplete());
        std::vector<std::string> dealt;
        for (int k = 0; k < 8; ++k) {
            // The 0.01 keeps the product clear of a boundary: k = 3 gives 0.385, times 8 is 3.08,
            // so entry 3 is dealt.
            p.board.host.random().push(k / 8.0 + 0.01);
            dealt.push_back(p.panel->pickRandomPiece());
        }
        EXPECT_EQ(dealt, c.dealt);
    }
}

TEST(PieceGenerator, BrokenPiecesOfTheChainComeFirstUnlessThePanelOffersThem)
{
    PanelBoard p("05");
    p.board.lay(0, 4, P::HORIZONTAL);
    p.board.lay(1, 4, P::HORIZONTAL_RESEVOIR);
    p.board.tile(1, 4).pipe->isBroken = true;
    p.chain();
    // Not turned into a straight, even on a level without reservoirs.
    p.board.host.random().push(0);
    EXPECT_EQ(p.panel->pickRandomPiece(), P::HORIZONTAL_RESEVOIR);

    p.show();
    p.panel->previewTiles()[2]->setPipe(P::HORIZONTAL_RESEVOIR);
    EXPECT_EQ(p.panel->getPipeTypeForBreaksInChain(), P::NONE);
}

TEST(PieceGenerator, TheRouteStartsWhereTheGasEntersAndNeverEndsOnAReservoir)
{
    struct Case {
        const char* name;
        LevelSave level;
        std::vector<std::tuple<int, int, std::string>> laid;
        std::vector<std::pair<int, int>> water;
        int reservoirChance;
        std::string first;
    };
    const Case cases[] = {
        // The gas enters the start from below and the route runs right.
        {"nothing laid", boardkit::emptyLevel(P::START_UP, 0, 4, P::END_LEFT, 10, 4), {}, {}, 0, P::BEND_RIGHT_DOWN},
        // The tile past the chain's end is water: the route starts on the end
        // itself, which takes gas from the left, not from below.
        {"the way ahead blocked", acrossRow4(), {{0, 4, P::HORIZONTAL}, {1, 4, P::BEND_LEFT_UP}}, {{1, 3}}, 0,
         P::HORIZONTAL},
        // The chain reaches the end tile from above; its piece must turn right.
        {"the end tile reached from above", boardkit::emptyLevel(P::START_DOWN, 10, 0, P::END_LEFT, 10, 4),
         {{10, 0, P::VERTICAL}, {10, 1, P::VERTICAL}, {10, 2, P::VERTICAL}, {10, 3, P::VERTICAL},
          {10, 4, P::VERTICAL}},
         {}, 0, P::BEND_UP_RIGHT},
        // Only the end tile is left; every reservoir chance would come true.
        {"the end tile's straight", acrossRow4(),
         {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}, {2, 4, P::HORIZONTAL}, {3, 4, P::HORIZONTAL},
          {4, 4, P::HORIZONTAL}, {5, 4, P::HORIZONTAL}, {6, 4, P::HORIZONTAL}, {7, 4, P::HORIZONTAL},
          {8, 4, P::HORIZONTAL}, {9, 4, P::HORIZONTAL}},
         {}, 100, P::HORIZONTAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PanelBoard p("12", c.level);
        for (const auto& [i, j, kind] : c.laid) {
            p.board.lay(i, j, kind);
        }
        for (const auto& [i, j] : c.water) {
            p.board.ground(i, j, TerrainTypes::WATER_1);
        }
        p.chain();
        // A complete chain would take the uniform draw and skip the route.
        ASSERT_FALSE(FlowController::instance()->isChainComplete());
        GameSettings::resevoirPipeChance = c.reservoirChance;
        // Every draw 0: chances come true exactly at 100 %, and the first candidate is dealt.
        for (int k = 0; k < 40; ++k) {
            p.board.host.random().push(0);
        }
        // In the first case the gas comes in from below and leaves to the right, hence a bend open
        // to the right and down. In the last, the chance of 100 must not turn the end tile's
        // straight into a reservoir.
        EXPECT_EQ(p.panel->pickRandomPiece(), c.first);
        GameSettings::resevoirPipeChance = 15;
    }
}

TEST(PieceGenerator, WithoutARouteTheDrawIsUniform)
{
    for (const char* level : {"12", "05"}) {
        SCOPED_TRACE(level);
        PanelBoard p(level);
        // Water down all ten rows of column 5 cuts the start in column 0 off from the end in
        // column 10.
        for (int j = 0; j < 10; ++j) {
            p.board.ground(5, j, TerrainTypes::WATER_1);
        }
        p.chain();
        // 0.76 times 8 is 6.08, which picks entry 6: the reservoir on level 12, its straight on
        // level 05.
        p.board.host.random().push(6 / 8.0 + 0.01);
        EXPECT_EQ(p.panel->pickRandomPiece(), std::string(level) == "05" ? P::HORIZONTAL : P::HORIZONTAL_RESEVOIR);
    }
}

TEST(PiecePanel, ARefusedDropKeepsTheSelectionForTheNextPress)
{
    PanelBoard p;
    p.show();
    auto input = InputHandler::instance();
    input->setStage(&p.board.host.stage());
    input->setGrid(p.board.grid);
    input->setPanel(p.panel);
    input->init();

    const auto& slot = *p.panel->selectableTiles()[1];
    const std::string kind = slot.pipe->type;
    p.pressSlot(slot);
    EXPECT_EQ(input->previewTile()->type, kind);
    // Let go over the panel: off the board, away from the truck.
    p.board.host.pointerUp(slot.x() + 20, slot.y() + 20);
    p.board.host.step(1);
    EXPECT_EQ(input->previewTile()->type, P::NONE);
    // The dragged preview is cleared but the index stays at 1, which is what lets the next press
    // on the board pick the same piece up again.
    EXPECT_EQ(p.panel->selectedIndex(), 1);

    const double x = PlatformSettings::GRID_X + 65 * 3 + 30;
    const double y = PlatformSettings::GRID_Y + 65 * 3 + 30;
    p.board.host.pointerDown(x, y);
    p.board.host.step(1);
    EXPECT_EQ(input->previewTile()->type, kind);
    p.board.host.pointerUp(x, y);
    p.board.host.step(1);
    EXPECT_EQ(p.board.tile(3, 3).pipe->type, kind);
    // An accepted drop starts the replacement; the test makes no panel update, so the mode is
    // still the one the drop set.
    EXPECT_EQ(p.panel->mode(), Panel::REMOVE_SELECTED);
}
