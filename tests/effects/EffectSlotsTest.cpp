/*
 * Exercises the slots in which a tile keeps its effects, one for each kind, using probe effects
 * that count their starts and teardowns and can run code inside them. The tests follow an effect
 * from addEffect, which places and starts it, through removal, destruction and replacement of the
 * pipe. Removing only empties the slot, while destroying also ends the effect. Trace output shows
 * whether an effect was refused because its slot was taken.
 */
#include "kit/BoardKit.hpp"

#include "constants/EffectTypes.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace zozizav;
using boardkit::Board;
using boardkit::ProbeEffect;

namespace {
// The trace line ends with the text of the refused kind, so a test appends that text to match one
// kind only.
const std::string STACKING = "COMPLEX ISSUE: Effect is trying to stack but this isn't really supported: ";

// Counts lines rather than occurrences, so a line that holds the text twice still adds one.
int linesContaining(const platform::TraceCapture& trace, const std::string& text)
{
    int n = 0;
    for (const auto& line : trace.lines()) {
        n += line.find(text) != std::string::npos ? 1 : 0;
    }
    return n;
}
} // namespace

TEST(EffectSlots, AnEffectStartsInsideAddEffectWithItsTileAndPlace)
{
    Board board;
    Tile& tile = board.tile(3, 6);
    auto leak = std::make_shared<ProbeEffect>(EffectTypes::LEAK);
    // The offsets are set before addEffect because the position is worked out from them during
    // that call.
    leak->offsetX = 32;
    leak->offsetY = -4;
    bool placedBeforeStart = false;
    // The checks run inside the start itself. Made after addEffect returned, they could not tell
    // whether the tile, the position and the slot were set before or after the start.
    leak->onStart = [&](ProbeEffect& e) {
        placedBeforeStart = e.tile().get() == &tile && e.x() == tile.x() + 32 && e.y() == tile.y() - 4 &&
                            tile.getEffect(EffectTypes::LEAK).get() == &e;
    };
    tile.addEffect(leak);
    EXPECT_EQ(leak->startUps, 1);
    EXPECT_TRUE(placedBeforeStart);
    EXPECT_EQ(leak->parent(), board.state);
    EXPECT_TRUE(tile.hasEffect(EffectTypes::LEAK));
    // The screen must also list the effect among its movie sprites, not just be its parent.
    const auto stepped = board.state->movieSprites();
    EXPECT_NE(std::find(stepped.begin(), stepped.end(), leak), stepped.end());
}

TEST(EffectSlots, ASecondEffectOfAKindStartsAndIsDiscardedWhileTheFirstKeepsTheSlot)
{
    Board board;
    Tile& tile = board.tile(5, 5);
    auto first = std::make_shared<ProbeEffect>(EffectTypes::LEAK);
    tile.addEffect(first);

    // Capturing begins after the first effect is in place, so the lines counted come from the
    // second one alone.
    platform::TraceCapture trace;
    auto second = std::make_shared<ProbeEffect>(EffectTypes::LEAK);
    second->offsetX = 20;
    tile.addEffect(second);

    // The refused effect goes through a full life, with one start and one teardown. Anything a
    // kind does in its start therefore happens even when the slot is taken.
    EXPECT_EQ(second->startUps, 1);
    EXPECT_EQ(second->teardowns, 1);
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(second->parent(), nullptr);
    EXPECT_EQ(linesContaining(trace, STACKING + "LeakingPipe"), 1);

    EXPECT_EQ(tile.getEffect(EffectTypes::LEAK), first);
    EXPECT_FALSE(first->isDestroyed());
    EXPECT_EQ(first->parent(), board.state);
    // The second effect had an offset of 20. The first must still stand at the tile's own x,
    // untouched by the attempt.
    EXPECT_EQ(first->x(), tile.x());
    EXPECT_EQ(first->tile().get(), &tile);
}

TEST(EffectSlots, RemovingEmptiesTheSlotAndDestroyingEndsTheEffectToo)
{
    Board board;
    Tile& tile = board.tile(2, 2);
    auto leak = std::make_shared<ProbeEffect>(EffectTypes::OPEN_PIPE_LEAK);
    tile.addEffect(leak);
    tile.removeEffect(EffectTypes::OPEN_PIPE_LEAK);
    EXPECT_FALSE(tile.hasEffect(EffectTypes::OPEN_PIPE_LEAK));
    // removeEffect leaves the effect alive and on the screen, so whoever empties a slot this way
    // still has to end the effect, as the next lines do.
    EXPECT_FALSE(leak->isDestroyed());
    EXPECT_EQ(leak->parent(), board.state);
    leak->destroy();

    auto poison = std::make_shared<ProbeEffect>(EffectTypes::POISONED_TILE);
    tile.addEffect(poison);
    // Whether a tile is poisoned follows from the slot: it is true while the effect is there and
    // false once it is destroyed.
    EXPECT_TRUE(tile.isPoisoned());
    tile.destroyEffectByType(EffectTypes::POISONED_TILE);
    EXPECT_TRUE(poison->isDestroyed());
    EXPECT_FALSE(tile.isPoisoned());
    tile.destroyEffectByType(EffectTypes::POISONED_TILE); // nothing there: nothing happens
    tile.removeEffect("NotThere");

    // An effect that ends itself leaves its slot but stays valid to ask.
    auto fine = std::make_shared<ProbeEffect>(EffectTypes::FINE);
    tile.addEffect(fine);
    fine->destroy();
    EXPECT_FALSE(tile.hasEffect(EffectTypes::FINE));
    EXPECT_TRUE(fine->isDestroyed());
    EXPECT_EQ(fine->tile(), nullptr);
    // A destroyed effect has lost both its tile and its type, so code that needs the kind must
    // read it before destroy.
    EXPECT_EQ(fine->type, "");
    EXPECT_EQ(fine->teardowns, 1);
    // A second destroy does nothing, and the teardown count stays at one.
    fine->destroy();
    EXPECT_EQ(fine->teardowns, 1);

    // A slot freed that way takes a newcomer without a trace.
    platform::TraceCapture trace;
    tile.addEffect(std::make_shared<ProbeEffect>(EffectTypes::FINE));
    EXPECT_TRUE(tile.hasEffect(EffectTypes::FINE));
    EXPECT_TRUE(trace.lines().empty());
}

TEST(EffectSlots, SetPipeEndsEveryEffectEvenWhenTeardownsChangeTheSlots)
{
    Board board;
    Tile& tile = board.tile(4, 4);
    auto injunction = std::make_shared<ProbeEffect>(EffectTypes::INJUNCTION);
    auto fine = std::make_shared<ProbeEffect>(EffectTypes::FINE);
    auto poison = std::make_shared<ProbeEffect>(EffectTypes::POISONED_TILE);
    auto crack = std::make_shared<ProbeEffect>(EffectTypes::CRACKED_PIPE);
    // Each teardown meddles with the others' slots, whichever runs first.
    injunction->onDestroy = [&tile](ProbeEffect&) {
        // This teardown empties one slot and destroys the effect in another while setPipe is still
        // clearing the tile. A plain walk over the live slots could be invalidated by that, or
        // could miss the fine, which is no longer in its slot but must still end.
        tile.removeEffect(EffectTypes::FINE);
        tile.destroyEffectByType(EffectTypes::POISONED_TILE);
    };
    poison->onDestroy = [&tile](ProbeEffect&) { tile.removeEffect(EffectTypes::INJUNCTION); };
    // This one asks for its own destruction from inside its teardown. The count of one below shows
    // that it does not run again.
    crack->onDestroy = [&tile](ProbeEffect&) { tile.destroyEffectByType(EffectTypes::CRACKED_PIPE); };
    for (const auto& e : {injunction, fine, poison, crack}) {
        tile.addEffect(e);
    }
    tile.noise = 3;

    tile.setPipe(PipeTypes::HORIZONTAL);
    for (const auto& e : {injunction, fine, poison, crack}) {
        EXPECT_TRUE(e->isDestroyed());
        EXPECT_EQ(e->teardowns, 1);
        EXPECT_EQ(e->parent(), nullptr);
    }
    EXPECT_TRUE(tile.effects().empty());
    // Noise belongs to the old piece and goes back to zero with the new pipe.
    EXPECT_EQ(tile.noise, 0);
    EXPECT_EQ(tile.pipe->type, PipeTypes::HORIZONTAL);

    // What a teardown puts on the tile belongs to the new piece and stays.
    auto leak = std::make_shared<ProbeEffect>(EffectTypes::LEAK);
    std::shared_ptr<ProbeEffect> successor;
    // The successor is created while setPipe is ending the old effects, so clearing must cover
    // only the effects that were there when it began.
    leak->onDestroy = [&](ProbeEffect&) {
        successor = std::make_shared<ProbeEffect>(EffectTypes::POISONED_TILE);
        tile.addEffect(successor);
    };
    tile.addEffect(leak);
    tile.setPipe(PipeTypes::VERTICAL);
    EXPECT_TRUE(leak->isDestroyed());
    ASSERT_NE(successor, nullptr);
    EXPECT_EQ(successor->startUps, 1);
    EXPECT_EQ(tile.getEffect(EffectTypes::POISONED_TILE), successor);
}

TEST(EffectSlots, AMaskClipsAnEffectToTheBoardOnlyOnThePlayScreen)
{
    {
        // An effect that was never put on a tile has no play screen, so setMask leaves the mask
        // null and does not fail.
        auto loose = std::make_shared<ProbeEffect>(EffectTypes::LEAK);
        loose->setMask();
        EXPECT_EQ(loose->mask(), nullptr);
    }
    Board board;
    auto walker = std::make_shared<ProbeEffect>(EffectTypes::BEAR);
    board.tile(0, 0).addEffect(walker);
    walker->setMask();
    const auto mask = walker->mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->parent(), board.state);
    // The bounds are measured in the screen's coordinates, so the mask must start at the grid's
    // corner and not at the tile. Its size is 11 * 65 = 715 by 10 * 65 = 650.
    const auto box = mask->getBounds(board.state);
    EXPECT_EQ(box.x, board.grid->x);
    EXPECT_EQ(box.y, board.grid->y);
    EXPECT_EQ(box.width, 11 * 65);
    EXPECT_EQ(box.height, 10 * 65);
    // The mask is a child of the screen and not of the effect, so the effect has to take it away
    // when it ends.
    walker->destroy();
    EXPECT_TRUE(mask->isDestroyed());
    EXPECT_EQ(mask->parent(), nullptr);
}
