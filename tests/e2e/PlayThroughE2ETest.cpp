// The real application played as a player plays it: from the title menu's New
// Game, pieces dragged from the panel onto the board with the pointer, the
// truck for pieces of no use, tutorial bubbles pressed away, then the wait for
// the gas and the round summary's buttons.
#include "e2e/GameRun.hpp"
#include "e2e/Player.hpp"
#include "kit/AppKit.hpp"

#include "board/Grid.hpp"
#include "board/Pipe.hpp"
#include "board/Tile.hpp"
#include "constants/PipeTypes.hpp"
#include "debug/ScriptRunner.hpp"
#include "play/GameState.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/MenuState.hpp"
#include "states/RoundSummaryState.hpp"
#include "states/ScoreCard.hpp"
#include "states/SummaryScreenModes.hpp"
#include "ui/CustomButton.hpp"
#include "ui/PauseButton.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <iostream>

namespace zozizav {

// Found by argument lookup, so outside the unnamed namespace.
std::ostream& operator<<(std::ostream& out, const Player::Report& r)
{
    return out << "level " << r.level << ": " << r.framesPlayed << " frames, " << r.piecesLaid << " laid, "
               << r.piecesDumped << " dumped, " << r.piecesLaidAside << " laid aside, " << r.repairs << " repaired, "
               << r.bubblesPopped << " bubbles, ended on \"" << r.endedOn << "\"";
}

namespace {

namespace fs = std::filesystem;

using e2e::APP_FOLDER;
using e2e::END_FRAMES;
using e2e::LEVEL_FRAMES;

class PlayThroughE2E : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(fs::is_regular_file(APP_FOLDER / "config.xml"))
            << "the build's application folder is missing: build the app_folder target";
        // The sound follows the clock, as in the capture tool, so the end tunes finish.
        session = std::make_unique<AppSession>(host, platform::Audio::Output::NullClock);
        runner.emplace(host, session->game());
        player.emplace(host, *runner, session->game());
        runner->run("seed 20240611\nwait-for-state MenuState 600\nframes 2");
    }
    void TearDown() override
    {
        player.reset();
        runner.reset();
        ShellTest::TearDown();
    }

    void newGame()
    {
        auto menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
        ASSERT_NE(menu, nullptr);
        player->click(*menu->newGameButton());
        ASSERT_TRUE(player->waitFor("GameState", 300)) << "New Game leads to the board";
    }
    [[nodiscard]] std::string levelOnShow() const
    {
        GameState* state = GameState::current();
        return state && state->getGrid() ? state->getGrid()->name : "";
    }
    /// The board's tiles that hold a piece, as "column,row:kind".
    [[nodiscard]] static std::vector<std::string> piecesOnBoard()
    {
        std::vector<std::string> pieces;
        GameState* state = GameState::current();
        for (const auto& column : state ? state->getGrid()->tiles : TileTable{}) {
            for (const auto& tile : column) {
                if (tile->pipe && tile->pipe->type != PipeTypes::NONE) {
                    pieces.push_back(std::to_string(tile->tileI) + "," + std::to_string(tile->tileJ) + ":" +
                                     tile->pipe->type);
                }
            }
        }
        return pieces;
    }
    [[nodiscard]] std::shared_ptr<RoundSummaryState> summary() const
    {
        return std::dynamic_pointer_cast<RoundSummaryState>(session->game().getState());
    }

    shellkit::ScopedEnv app{"ZOZIZAV_APP_DIR", APP_FOLDER.string()};
    std::optional<ScriptRunner> runner;
    std::optional<Player> player;
};

TEST_F(PlayThroughE2E, TheFirstThreeLevelsAreWonFromNewGameWithThePointerAlone)
{
    newGame();
    for (const std::string level : {"01", "02", "03"}) {
        SCOPED_TRACE("level " + level);
        ASSERT_EQ(levelOnShow(), level);
        const int index = SessionInfo::instance()->levelIndex;
        const auto report = player->playLevel(LEVEL_FRAMES);
        std::cout << report << '\n';
        ASSERT_NE(report.endedOn, "") << "the level did not end: " << report;
        ASSERT_TRUE(player->waitFor("RoundSummaryState", END_FRAMES)) << report;
        const auto card = summary();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(SessionInfo::instance()->summaryScreenMode, SummaryScreenModes::ROUND_SUMMARY) << "won";
        ASSERT_NE(card->continueButton(), nullptr) << "a won level offers Continue";

        // The stars on the card are the ones saved as the level's best.
        const int farmer = card->card()->farmerScore;
        const int boss = card->card()->bossScore;
        EXPECT_GE(farmer, 1);
        EXPECT_LE(farmer, 3);
        EXPECT_GE(boss, 1);
        EXPECT_LE(boss, 3);
        SavedData saved(SavedSettings::SAVE_NAME);
        EXPECT_EQ(saved.getInt(SavedSettings::getSaveNameForFarmerScore(index), -1), farmer);
        EXPECT_EQ(saved.getInt(SavedSettings::getSaveNameForBossScore(index), -1), boss);

        GameState::finishBoardPicture();
        const fs::path picture = folders.storage / (std::to_string(index) + "Win.png");
        EXPECT_TRUE(fs::is_regular_file(picture) && fs::file_size(picture) > 1000) << picture;

        player->click(*card->continueButton());
        ASSERT_TRUE(player->waitFor("GameState", 300)) << "Continue leads to the next level";
        EXPECT_EQ(SessionInfo::instance()->levelIndex, index + 1);
    }
    EXPECT_EQ(levelOnShow(), "04");
}

// About a minute in the release build: tests/extra-checks runs it.
TEST(EveryLevelE2E, DISABLED_EveryLevelIsWonIntoTheSlideshowAndTheCredits)
{
    e2e::GameRun run;
    run.start();
    run.newGame();
    run.playThrough(e2e::LEVEL_COUNT);
    std::cout << "levels lost once: " << run.lost.size() << '\n';
    EXPECT_TRUE(run.player->waitFor("CreditsState", e2e::SLIDESHOW_FRAMES)) << "the slideshow ends on the credits";
}

// tests/window-play-check replays this in a real window: New Game, then the first level's
// pointer moves, written to the file $ZZ_PLAYER_SCRIPT (stage coordinates, frames between),
// after the places of the gas's first tile and of a corner tile.
TEST_F(PlayThroughE2E, DISABLED_TheFirstLevelAsAPointerScript)
{
    const char* file = std::getenv("ZZ_PLAYER_SCRIPT");
    ASSERT_NE(file, nullptr) << "ZZ_PLAYER_SCRIPT names the file to write";
    const std::size_t before = player->transcript().size();
    newGame();
    // Where the gas goes first: the chain's first pipe after the start tile.
    const auto chain = GameState::current()->getGrid()->getChain();
    ASSERT_GE(chain.size(), 2U) << "the first level starts with a pipe laid from the start tile";
    const auto& first = *chain[1];
    const auto gas = first.parent()->localToGlobal({first.centerX(), first.centerY()});
    // And the board's far corner, away from the gas and the speakers' bubbles, to tell the
    // gas from a change of the whole screen.
    const auto& corner = *GameState::current()->getGrid()->tiles.at(0).at(0);
    const auto still = corner.parent()->localToGlobal({corner.centerX(), corner.centerY()});
    const auto report = player->playLevel(LEVEL_FRAMES);
    std::cout << report << '\n';
    ASSERT_EQ(report.endedOn, "RoundSummaryState");
    std::ofstream(file) << "# gas " << gas.x << ' ' << gas.y << "\n# still " << still.x << ' ' << still.y << '\n'
                        << player->transcript().substr(before);
}

TEST_F(PlayThroughE2E, ALevelLostOnPurposeShowsTheLostCardAndRestartPlaysItAgain)
{
    newGame();
    ASSERT_EQ(levelOnShow(), "01");
    const auto laidOut = piecesOnBoard();
    // One piece away from the half-built pipeline, and the gas runs out of its open end.
    const auto report = player->playLevel(LEVEL_FRAMES, false);
    std::cout << report << '\n';
    EXPECT_EQ(report.piecesLaid + report.piecesLaidAside, 1);
    ASSERT_NE(report.endedOn, "") << "the level did not end: " << report;
    ASSERT_TRUE(player->waitFor("RoundSummaryState", END_FRAMES)) << report;
    const auto card = summary();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(SessionInfo::instance()->summaryScreenMode, SummaryScreenModes::GAME_OVER);
    EXPECT_EQ(card->continueButton(), nullptr) << "a lost level offers no Continue";
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 0);
    SavedData saved(SavedSettings::SAVE_NAME);
    EXPECT_FALSE(saved.hasData(SavedSettings::getSaveNameForFarmerScore(0))) << "no best score for a loss";
    ASSERT_NE(card->replayButton(), nullptr);

    player->click(*card->replayButton());
    ASSERT_TRUE(player->waitFor("GameState", 300)) << "Restart leads to the board";
    EXPECT_EQ(levelOnShow(), "01");
    EXPECT_EQ(piecesOnBoard(), laidOut) << "the board is laid out afresh";
    // And the same level is won this time.
    const auto again = player->playLevel(LEVEL_FRAMES);
    std::cout << again << '\n';
    ASSERT_TRUE(player->waitFor("RoundSummaryState", END_FRAMES)) << again;
    EXPECT_EQ(SessionInfo::instance()->summaryScreenMode, SummaryScreenModes::ROUND_SUMMARY);
}

} // namespace
} // namespace zozizav
