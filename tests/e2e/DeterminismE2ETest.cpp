// Two runs of the real application with the same seed, played by the same
// player, draw the same frames: every 30th frame's picture compared as a hash.
#include "e2e/GameRun.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <sstream>
#include <vector>

namespace zozizav::e2e {
namespace {

std::vector<GameRun::FrameHash> playedFrames(int last)
{
    GameRun run(true);
    run.start();
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    run.newGame();
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    run.playThrough(last);
    if (last == LEVEL_COUNT && !::testing::Test::HasFatalFailure()) {
        EXPECT_TRUE(run.player->waitFor("CreditsState", SLIDESHOW_FRAMES)) << "the slideshow ends on the credits";
    }
    return run.hashes;
}

void expectSameFrames(const std::vector<GameRun::FrameHash>& first, const std::vector<GameRun::FrameHash>& second)
{
    ASSERT_FALSE(first.empty());
    // The pictures move: a run of one still frame would prove nothing.
    std::vector<std::uint64_t> distinct;
    for (const auto& kept : first) {
        distinct.push_back(kept.hash);
    }
    std::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    EXPECT_GT(distinct.size(), first.size() / 2);
    const auto [a, b] = std::mismatch(first.begin(), first.end(), second.begin(), second.end());
    if (a != first.end() || b != second.end()) {
        std::ostringstream where;
        where << "the runs part at kept frame " << (a - first.begin()) << " of " << first.size() << " and "
              << second.size();
        if (a != first.end() && b != second.end()) {
            where << ": frame " << a->frame << " hash " << std::hex << a->hash << " against frame " << std::dec
                  << b->frame << " hash " << std::hex << b->hash;
        }
        ADD_FAILURE() << where.str();
    }
    std::cout << first.size() << " frames compared, up to frame " << first.back().frame << '\n';
}

TEST(DeterminismE2E, TwoRunsOfTheFirstThreeLevelsWithOneSeedDrawTheSameFrames)
{
    const auto first = playedFrames(3);
    ASSERT_FALSE(HasFatalFailure());
    const auto second = playedFrames(3);
    ASSERT_FALSE(HasFatalFailure());
    expectSameFrames(first, second);
}

// Two full games, a few minutes in the release build: tests/extra-checks runs it.
TEST(DeterminismE2E, DISABLED_TwoRunsOfEveryLevelWithOneSeedDrawTheSameFrames)
{
    const auto first = playedFrames(LEVEL_COUNT);
    ASSERT_FALSE(HasFatalFailure());
    const auto second = playedFrames(LEVEL_COUNT);
    ASSERT_FALSE(HasFatalFailure());
    expectSameFrames(first, second);
}

} // namespace
} // namespace zozizav::e2e
