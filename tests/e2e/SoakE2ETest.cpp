// A soak: whole games played one after another in one run of the application,
// from the title menu's New Game to the credits and back to the title menu.
// Nothing a level showed outlives it, the title menu holds as many display
// objects after every game as after the first, and (without the sanitizers,
// whose allocator keeps freed memory) the resident memory after the second
// game is within 5 % of that after the first.
#include "e2e/GameRun.hpp"

#include "hud/Hud.hpp"
#include "hud/PauseMenu.hpp"
#include "platform/system/Memory.hpp"
#include "reactions/TutorialBlackOut.hpp"
#include "ui/JoystickCursor.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#define ZZ_E2E_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZZ_E2E_SANITIZED 1
#endif
#endif

namespace zozizav::e2e {
namespace {

struct AfterGame {
    long liveObjects = 0;
    long offStage = 0;
    long keptForTheRun = 0;
    std::uint64_t residentBytes = 0;
};

/// Plays levels 01 to `last` from the title menu's New Game, then (after the last
/// level's summary, or the slideshow after level 24) on to the title menu again.
AfterGame playGame(GameRun& run, int last)
{
    StageWatch watch;
    run.onFrame = [&] {
        if (run.stateName() == "GameState") {
            for (const auto& child : run.host.stage().children()) {
                watch.look(child);
            }
        }
    };
    run.newGame();
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    run.playThrough(last, [&](const Player::Report& report) {
        EXPECT_EQ(watch.survivors(run.host.stage()), std::vector<std::string>{})
            << "alive after level " << report.level;
        watch.clear();
    });
    if (::testing::Test::HasFatalFailure()) {
        return {};
    }
    if (last == LEVEL_COUNT) {
        EXPECT_TRUE(run.player->waitFor("CreditsState", SLIDESHOW_FRAMES)) << "the slideshow ends on the credits";
        // A press anywhere on the credits leads to the title menu.
        run.player->click(run.host.stage());
    } else {
        // The next level's pause menu has the way to the title menu.
        const auto hud = Hud::instanceIfAny();
        EXPECT_NE(hud, nullptr);
        if (hud) {
            run.player->click(*hud->pauseButton());
            std::shared_ptr<PauseMenu> menu;
            for (int i = 0; i < 60 && !(menu && menu->quitButton() && menu->quitButton()->stage()); ++i) {
                run.player->waitFor("", 1);
                menu = PauseMenu::instanceIfAny();
            }
            EXPECT_TRUE(menu && menu->quitButton() && menu->quitButton()->stage()) << "the pause menu shows";
            if (menu && menu->quitButton()) {
                run.player->click(*menu->quitButton());
            }
        }
    }
    EXPECT_TRUE(run.player->waitFor("MenuState", 600)) << "back on the title menu";
    run.player->waitFor("", 2);
    run.onFrame = nullptr;
    EXPECT_EQ(watch.survivors(run.host.stage()), std::vector<std::string>{}) << "alive after the last level";
    AfterGame after;
    after.liveObjects = platform::DisplayObject::liveCount();
    after.offStage = objectsOffStage(run.host.stage());
    // The two pieces a run keeps for later once they are made: the joystick cursor and the tutorial's sheet.
    for (const auto& kept :
         {std::shared_ptr<platform::DisplayObject>(JoystickCursor::instanceIfAny()),
          std::shared_ptr<platform::DisplayObject>(TutorialBlackOut::instanceIfAny())}) {
        if (kept && !kept->stage()) {
            after.keptForTheRun += objectsUnder(*kept);
        }
    }
    if (const auto memory = platform::Memory::current()) {
        after.residentBytes = memory->residentBytes;
    }
    std::cout << "after the game: " << after.liveObjects << " display objects (" << after.offStage
              << " off the stage, " << after.keptForTheRun << " of them kept for the run), " << after.residentBytes / 1024 << " kB resident\n";
    return after;
}

void soak(int last)
{
    GameRun run;
    run.start();
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const long titleObjects = platform::DisplayObject::liveCount();
    const AfterGame first = playGame(run, last);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    const AfterGame second = playGame(run, last);
    ASSERT_FALSE(::testing::Test::HasFatalFailure());
    std::cout << "title menu at start: " << titleObjects << " display objects\n";
    // The title menu as it was, but for what the run keeps; the second game adds nothing.
    EXPECT_EQ(first.liveObjects, titleObjects + first.keptForTheRun);
    EXPECT_EQ(first.offStage, first.keptForTheRun);
    EXPECT_EQ(second.liveObjects, first.liveObjects);
    EXPECT_EQ(second.offStage, first.offStage);
#ifndef ZZ_E2E_SANITIZED
    ASSERT_GT(first.residentBytes, 0U);
    EXPECT_LE(double(second.residentBytes), double(first.residentBytes) * 1.05)
        << "resident memory grew from " << first.residentBytes / 1024 << " kB to " << second.residentBytes / 1024 << " kB";
#endif
}

// The sanitizer build checks this one for leaks at its end.
TEST(SoakE2E, TwoGamesOfTheFirstThreeLevelsInOneRunLeaveNothingBehind) { soak(3); }

// Two whole games, about two minutes in the release build: tests/extra-checks runs it.
TEST(SoakE2E, DISABLED_TwoWholeGamesInOneRunLeaveNothingBehind) { soak(LEVEL_COUNT); }

} // namespace
} // namespace zozizav::e2e
