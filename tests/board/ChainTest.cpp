#include "kit/BoardKit.hpp"

#include "constants/FillTypes.hpp"
#include "constants/EffectTypes.hpp"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using P = PipeTypes;
using F = FillTypes;

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells cellsOf(const std::vector<std::shared_ptr<Tile>>& chain)
{
    Cells cells;
    for (const auto& tile : chain) {
        cells.emplace_back(tile->tileI, tile->tileJ);
    }
    return cells;
}

struct Piece {
    int i, j;
    const std::string& kind;
};

/// A board loaded from an empty level with the given start and end, then the
/// pieces laid and the start's fill set, as placement leaves it.
void build(Board& board, const LevelSave& level, const std::vector<Piece>& pieces)
{
    board.load(level);
    for (const Piece& p : pieces) {
        board.lay(p.i, p.j, p.kind);
    }
    board.grid->refreshStartTile();
}

} // namespace

TEST(Chain, WalksFromTheStartAndTurnsEachFillTheGasesWay)
{
    Board board;
    // In at the left of (0, 4), right, down, down, right into a piece set the wrong way.
    build(board, boardkit::emptyLevel(),
          {{0, 4, P::HORIZONTAL}, {1, 4, P::BEND_DOWN_LEFT}, {1, 5, P::VERTICAL_RESEVOIR}, {1, 6, P::BEND_UP_RIGHT},
           {2, 6, P::HORIZONTAL}});
    board.tile(2, 6).pipe->setFillType(F::HORIZONTAL_LEFT);
    // A fill already running the right way is kept as it is.
    board.tile(1, 5).pipe->setFillType(F::VERTICAL_DOWN_RESEVOIR);
    const auto keptFill = board.tile(1, 5).pipe->fillSprite();

    const auto chain = board.grid->getChain();
    EXPECT_EQ(cellsOf(chain), (Cells{{0, 4}, {1, 4}, {1, 5}, {1, 6}, {2, 6}}));
    EXPECT_EQ(board.tile(0, 4).pipe->fillType, F::HORIZONTAL_RIGHT);
    EXPECT_EQ(board.tile(1, 4).pipe->fillType, F::BEND_LEFT_DOWN);
    EXPECT_EQ(board.tile(1, 5).pipe->fillType, F::VERTICAL_DOWN_RESEVOIR);
    EXPECT_EQ(board.tile(1, 5).pipe->fillSprite(), keptFill);
    EXPECT_EQ(board.tile(1, 6).pipe->fillType, F::BEND_UP_RIGHT);
    EXPECT_EQ(board.tile(2, 6).pipe->fillType, F::HORIZONTAL_RIGHT);
}

TEST(Chain, StopsWhereTheNextPieceDoesNotOpenBack)
{
    struct Case {
        const char* name;
        LevelSave level;
        std::vector<Piece> pieces;
        Cells chain;
    };
    const Case cases[] = {
        {"an empty start", boardkit::emptyLevel(), {{1, 4, P::HORIZONTAL}}, {{0, 4}}},
        {"a start piece closed to the start", boardkit::emptyLevel(), {{0, 4, P::VERTICAL}, {0, 5, P::VERTICAL}},
         {{0, 4}}},
        {"a straight piece across the way", boardkit::emptyLevel(),
         {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}, {2, 4, P::VERTICAL}, {3, 4, P::HORIZONTAL}},
         {{0, 4}, {1, 4}}},
        {"a bend facing away", boardkit::emptyLevel(), {{0, 4, P::HORIZONTAL}, {1, 4, P::BEND_UP_RIGHT}}, {{0, 4}}},
        {"a gap", boardkit::emptyLevel(), {{0, 4, P::HORIZONTAL}, {2, 4, P::HORIZONTAL}}, {{0, 4}}},
        // In on the right of (0, 4), so the start piece points off the board.
        {"the board's edge", boardkit::emptyLevel(P::START_LEFT), {{0, 4, P::HORIZONTAL}}, {{0, 4}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        build(board, c.level, c.pieces);
        EXPECT_EQ(cellsOf(board.grid->getChain()), c.chain);
    }

    // The piece across the way keeps no fill of the chain's.
    Board board;
    build(board, boardkit::emptyLevel(), {{0, 4, P::HORIZONTAL}, {1, 4, P::VERTICAL}});
    (void)board.grid->getChain();
    EXPECT_EQ(board.tile(1, 4).pipe->fillType, F::NONE);
    EXPECT_EQ(board.tile(1, 4).pipe->fillSprite(), nullptr);
}

TEST(Chain, ARingBackIntoTheStartEndsBeforeIt)
{
    Board board;
    // In on the right of (5, 5): left, down, right, right, up and back into the start.
    build(board, boardkit::emptyLevel(P::START_LEFT, 5, 5),
          {{5, 5, P::HORIZONTAL}, {4, 5, P::BEND_RIGHT_DOWN}, {4, 6, P::BEND_UP_RIGHT}, {5, 6, P::HORIZONTAL},
           {6, 6, P::BEND_LEFT_UP}, {6, 5, P::BEND_DOWN_LEFT}});
    const auto chain = board.grid->getChain();
    EXPECT_EQ(cellsOf(chain), (Cells{{5, 5}, {4, 5}, {4, 6}, {5, 6}, {6, 6}, {6, 5}}));
    EXPECT_EQ(board.tile(6, 5).pipe->fillType, F::BEND_DOWN_LEFT);
    // The start keeps the fill its kind gave it.
    EXPECT_EQ(board.tile(5, 5).pipe->fillType, F::HORIZONTAL_LEFT);
}

TEST(Chain, CompleteOnlyWhenItLeavesTheEndThroughItsExit)
{
    // Start (0, 4) in on the left; end (3, 4), which the gas must leave on its right ("endLeft").
    const LevelSave level = boardkit::emptyLevel(P::START_RIGHT, 0, 4, P::END_LEFT, 3, 4);
    const std::vector<Piece> straight = {
        {0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL_RESEVOIR}, {2, 4, P::HORIZONTAL}, {3, 4, P::HORIZONTAL}};

    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        std::function<void(Board&)> change;
        bool complete;
    };
    const Case cases[] = {
        {"a sound pipeline", straight, [](Board&) {}, true},
        {"a broken piece on it", straight, [](Board& b) { b.tile(1, 4).pipe->isBroken = true; }, false},
        {"a piece still being built", straight, [](Board& b) { b.tile(2, 4).pipe->setBuilding(true); }, false},
        {"a leak on it", straight,
         [](Board& b) { b.tile(2, 4).addEffect(std::make_shared<boardkit::ProbeEffect>(EffectTypes::LEAK)); }, false},
        {"a bomb on it", straight,
         [](Board& b) {
             b.tile(0, 4).addEffect(std::make_shared<boardkit::ProbeEffect>(EffectTypes::TIME_BOMB_FOR_CRACK));
         },
         false},
        {"a fine on it", straight,
         [](Board& b) { b.tile(2, 4).addEffect(std::make_shared<boardkit::ProbeEffect>(EffectTypes::FINE)); }, true},
        {"stopping short of the end", {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}}, [](Board&) {}, false},
        {"leaving the end the wrong way",
         {{0, 4, P::HORIZONTAL}, {1, 4, P::HORIZONTAL}, {2, 4, P::HORIZONTAL}, {3, 4, P::BEND_DOWN_LEFT}},
         [](Board&) {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Board board;
        build(board, level, c.pieces);
        auto flow = FlowController::instance();
        flow->init(board.grid);
        flow->setChain(board.grid->getChain());
        c.change(board);
        flow->updateStatusForChainComplete();
        EXPECT_EQ(flow->isChainComplete(), c.complete);
    }

    // A new chain is judged at once, so a level complete at load starts its flow
    // whatever effect comes next; a piece still building counts only when its build ends.
    Board board;
    build(board, level, straight);
    auto flow = FlowController::instance();
    flow->init(board.grid);
    flow->updateStatusForChainComplete();
    EXPECT_FALSE(flow->isChainComplete());
    flow->setChain(board.grid->getChain());
    EXPECT_TRUE(flow->isChainComplete());
    board.tile(3, 4).setPipe(P::HORIZONTAL, true);
    flow->setChain(board.grid->getChain());
    EXPECT_FALSE(flow->isChainComplete());
    board.tile(3, 4).pipe->setBuilding(false);
    flow->updateStatusForChainComplete();
    EXPECT_TRUE(flow->isChainComplete());
}

TEST(Chain, TheControllerIsFreshAfterDestroy)
{
    Board board;
    build(board, boardkit::emptyLevel(), {{0, 4, P::HORIZONTAL}});
    auto first = FlowController::instance();
    first->setChain(board.grid->getChain());
    first->destroy();
    EXPECT_TRUE(first->getChain().empty());
    auto second = FlowController::instance();
    EXPECT_NE(second, first);
    EXPECT_TRUE(second->getChain().empty());
    EXPECT_FALSE(second->isChainTileFull(board.tile(0, 4)));
}
