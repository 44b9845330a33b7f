/*
 * Runs the two notices, the fine and the injunction, on a board whose frames are stepped by hand.
 * The notices are made by the factory and added to a tile; their cost to the player falls at the
 * start, and an agent appears on the tile when the notice ends. Money, counters and the input
 * block live in the shared SessionInfo, and time comes from the Ticker, so the fixture resets the
 * clock before each test.
 */
#include "kit/BoardKit.hpp"

#include "actors/ManInBlack.hpp"
#include "board/PathFinder.hpp"
#include "constants/EffectTypes.hpp"
#include "effects/EffectAnimations.hpp"
#include "effects/EffectFactory.hpp"
#include "effects/FineEffect.hpp"
#include "effects/InjunctionEffect.hpp"
#include "settings/PlatformSettings.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

using namespace zozizav;
using boardkit::Board;

namespace {

/// A board with the notices' and the agent's clips at their real lengths.
struct Notices : Board {
    // The base builds the board first, since the path finder is initialised from its grid. The
    // clips must be registered before a notice is created, because its length in frames decides
    // when it ends.
    Notices() : Board(boardkit::emptyLevel())
    {
        boardkit::addAnimation(EffectAnimations::FINE, 60, 760, 360);
        boardkit::addAnimation(EffectAnimations::INJUNCTION, 128, 760, 360);
        boardkit::addAnimation(ManInBlack::IDLE, 24);
        boardkit::addAnimation(ManInBlack::WALK, 12);
        PathFinder::instance()->init(*grid);
        Ticker::instance().reset();
    }

    // Returns the effect even when the tile refused it, so a test can look at a discarded notice
    // that no slot holds.
    std::shared_ptr<EffectBase> add(const std::string& kind, int i, int j) const
    {
        auto effect = EffectFactory::createFromType(kind);
        tile(i, j).addEffect(effect);
        return effect;
    }

    // Agents are children of the screen and not effects of the tile, so they are found by type
    // among its children.
    [[nodiscard]] std::vector<std::shared_ptr<ManInBlack>> agents() const
    {
        std::vector<std::shared_ptr<ManInBlack>> found;
        for (const auto& child : state->children()) {
            if (auto agent = std::dynamic_pointer_cast<ManInBlack>(child)) {
                found.push_back(agent);
            }
        }
        return found;
    }

    [[nodiscard]] int played(const std::string& id) const
    {
        return static_cast<int>(std::count(sounds->played.begin(), sounds->played.end(), id));
    }
};

// Game time in milliseconds. It moves only as the board is stepped, which makes the time limits
// below repeatable.
std::int64_t now() { return Ticker::instance().elapsed(); }

TEST(FineEffect, TakesTheFineAtOnceEvenWhenDiscardedAsASecondOnTheTile)
{
    Notices board;
    auto session = SessionInfo::instance();
    // A fine costs 400, so the budget goes from 1000 to 600 after the first notice and to 200
    // after the second.
    session->budget = 1000;

    auto first = board.add(EffectTypes::FINE, 3, 3);
    EXPECT_EQ(session->budget, 600);
    EXPECT_EQ(session->fineCount, 1);
    EXPECT_EQ(board.played("fine"), 1);
    // The notice is placed on the screen and not over its tile: its x comes from the shared
    // origin, and tile (3, 3) plays no part.
    EXPECT_EQ(first->x(), NoticeEffect::origin().x);
    EXPECT_EQ(first->y(), PlatformSettings::HALF_HEIGHT - 150);
    EXPECT_TRUE(board.tile(3, 3).canBuildOnTile()) << "a fine lets the player build on";

    // A pipe beside a house and the church: the second notice is thrown away, its money is not.
    auto second = board.add(EffectTypes::FINE, 3, 3);
    EXPECT_TRUE(second->isDestroyed());
    EXPECT_EQ(board.tile(3, 3).getEffect(EffectTypes::FINE), first);
    EXPECT_EQ(session->budget, 200);
    EXPECT_EQ(session->fineCount, 2);
    EXPECT_EQ(board.played("fine"), 2);

    // The clip has 60 frames, and 59 steps bring it to the last one. Stepping 58 and then 1 pins
    // the end to that exact frame.
    board.host.step(58);
    EXPECT_FALSE(first->isDestroyed());
    EXPECT_TRUE(board.agents().empty());
    board.host.step(1); // the notice's 60th frame
    EXPECT_TRUE(first->isDestroyed());
    EXPECT_FALSE(board.tile(3, 3).hasEffect(EffectTypes::FINE));
    const auto agents = board.agents();
    // The discarded second notice took its money but must not send an agent, since only a notice
    // that plays to its end does so.
    ASSERT_EQ(agents.size(), 1u) << "one agent for the one notice shown";
    const auto& agent = agents.front();
    EXPECT_EQ(agent->target.lock(), board.tilePtr(3, 3));
    EXPECT_EQ(agent->x(), board.tile(3, 3).x());
    EXPECT_EQ(agent->y(), board.tile(3, 3).y());

    board.host.step(89); // 2967 ms of his 3 s
    EXPECT_FALSE(agent->isPathing());
    // At 30 frames a second, 91 steps are about 3033 ms, just past his three seconds of waiting.
    board.host.step(2);
    EXPECT_TRUE(agent->isPathing()) << "he walks off after three seconds";
    EXPECT_EQ(agent->animation(), ManInBlack::WALK);
}

TEST(InjunctionEffect, BlocksFromItsStartRearmsAtFrameThirteenCountsDownAndEndsFiveSecondsLater)
{
    Notices board;
    auto session = SessionInfo::instance();
    // Moves the clock away from zero, so a block wrongly counted from zero instead of from the
    // current time would show.
    board.host.step(10);
    const std::int64_t start = now();
    auto notice = std::dynamic_pointer_cast<InjunctionEffect>(board.add(EffectTypes::INJUNCTION, 6, 2));
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(session->blockInputFromInjunectionUntil, start + 5000) << "presses are ignored from the start";
    EXPECT_EQ(session->injunctionCount, 1);
    EXPECT_EQ(board.played("injunctionStart"), 1);
    // Starting the notice calls clearSelected on the screen.
    EXPECT_NE(std::find(board.state->calls.begin(), board.state->calls.end(), "clearSelected"),
              board.state->calls.end())
        << "the piece in hand is dropped";

    const auto& digits = notice->countdown();
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->size(), 32);
    EXPECT_EQ(digits->x(), PlatformSettings::HALF_WIDTH + 125);
    EXPECT_EQ(digits->y(), 250);
    EXPECT_FALSE(digits->visible());
    board.host.step(12);
    EXPECT_EQ(notice->frame(), 12);
    EXPECT_FALSE(digits->visible()) << "hidden while the notice unfolds";

    board.host.step(1);
    ASSERT_EQ(notice->frame(), InjunctionEffect::REARM_FRAME);
    // The frame's clock reading: the block runs 5000 ms from it.
    const std::int64_t rearmed = session->blockInputFromInjunectionUntil - 5000;
    EXPECT_GT(rearmed, start);
    EXPECT_LE(rearmed, now());
    EXPECT_TRUE(digits->visible());
    // The digits begin at 6 although the block lasts five seconds.
    EXPECT_EQ(digits->text(), "6");

    // Each whole second passed takes one off; the notice holds its last frame meanwhile.
    std::vector<std::string> shown{"6"};
    // The time limit keeps a notice that never ends from hanging the test; the check after the
    // loop then reports it.
    while (!notice->isDestroyed() && now() < rearmed + 10000) {
        board.host.step(1);
        // The countdown is gone once the notice has ended, so the digits must not be read after
        // the step that ends it.
        if (notice->isDestroyed()) {
            break;
        }
        EXPECT_TRUE(digits->visible()) << "at " << now() - rearmed << " ms";
        EXPECT_LE(notice->frame(), InjunctionEffect::HOLD_FRAME);
        // Only changes are recorded, so the list shows the order of the digits and not how many
        // frames each one stayed.
        if (digits->text() != shown.back()) {
            shown.push_back(digits->text());
        }
    }
    // No digit may be skipped or come back, and the notice is gone before a 0 is shown.
    EXPECT_EQ(shown, (std::vector<std::string>{"6", "5", "4", "3", "2", "1"}));
    EXPECT_TRUE(notice->isDestroyed());
    EXPECT_GE(now(), rearmed + 5000);
    // One frame lasts 33.3 ms, so 34 allows a single frame past the exact moment.
    EXPECT_LE(now(), rearmed + 5000 + 34) << "ended on the first frame at the block's end";
    EXPECT_GE(now(), session->blockInputFromInjunectionUntil) << "presses are taken again";
    EXPECT_EQ(notice->countdown(), nullptr);
    EXPECT_FALSE(board.tile(6, 2).hasEffect(EffectTypes::INJUNCTION));
    EXPECT_EQ(board.played("injunction"), 1);
    const auto agents = board.agents();
    ASSERT_EQ(agents.size(), 1u);
    EXPECT_EQ(agents.front()->target.lock(), board.tilePtr(6, 2));
}

TEST(InjunctionEffect, TheNoticeHoldsItsLastFrameUntilTheBlockRunsOut)
{
    Notices board;
    auto notice = board.add(EffectTypes::INJUNCTION, 1, 1);
    // Five steps beyond the hold frame would show a clip that ran on. The notice must instead be
    // stopped there, still alive, because the block and not the clip decides its end.
    board.host.step(InjunctionEffect::HOLD_FRAME + 5);
    EXPECT_FALSE(notice->isDestroyed());
    EXPECT_EQ(notice->frame(), InjunctionEffect::HOLD_FRAME);
    EXPECT_FALSE(notice->isPlaying());
}

TEST(InjunctionEffect, WithoutItsClipTheBlockStillEndsFiveSecondsOnAndTheAgentComes)
{
    Notices board;
    // Drops the clips that the fixture added and puts back only the agent's idle one, so the
    // injunction has no frames to play and can't depend on reaching one.
    AnimationCollection::resetInstance();
    boardkit::addAnimation(ManInBlack::IDLE, 24);
    const std::int64_t start = now();
    auto notice = board.add(EffectTypes::INJUNCTION, 4, 7);
    int frames = 0;
    // 400 frames are about 13 seconds, well over the five needed, and serve only to bound the
    // loop.
    while (!notice->isDestroyed() && frames < 400) {
        board.host.step(1);
        ++frames;
    }
    EXPECT_TRUE(notice->isDestroyed());
    // With no clip the five seconds run from the start of the notice, not from a later rearming.
    EXPECT_GE(now(), start + 5000);
    EXPECT_LE(now(), start + 5000 + 34);
    EXPECT_EQ(board.agents().size(), 1u);
}

} // namespace
