// The round summary, level select and the slideshow with the real art, sounds
// and levels of the build's application folder, captured to PNG files under
// the build's captures/ folder so that they can be looked at, and judged by a
// few properties of their pixels.
#include "kit/AppKit.hpp"

#include "gameaudio/PipeSounds.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/media/PngCodec.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/LevelSelect.hpp"
#include "states/MenuState.hpp"
#include "states/RoundSummaryState.hpp"
#include "states/ScoreCard.hpp"
#include "states/SummaryScreenModes.hpp"
#include "states/WinScreenLevel.hpp"
#include "states/WinState.hpp"
#include "ui/PauseButton.hpp"
#include "vantorgame/MovieSprite.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/Ticker.hpp"
#include "vantorgame/VantorGame.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

namespace zozizav {
namespace {

namespace fs = std::filesystem;

// Runs the program on its real application folder, brings up three screens with prepared records
// or saved marks, and writes each picture to a PNG while checking the same view in memory. SetUp()
// starts the program and waits for the menu and the sounds; each test then sets its state, opens a
// screen with open(), steps until it is at rest and calls shot(). The pixel checks count distinct
// colours in a region, which tells a drawn picture from an empty area without needing a reference
// image.
const fs::path APP_FOLDER = fs::path(ZZ_BUILD_DIR) / "app";
const fs::path CAPTURES = fs::path(ZZ_BUILD_DIR) / "captures";

// Distinct colours in a region: a drawn picture has many, an empty window few.
int colours(const platform::BitmapData& image, int x0, int y0, int x1, int y1)
{
    std::set<std::uint32_t> seen;
    // Looks at every second pixel both ways, a quarter of the region; x1 and y1 are not included.
    for (int y = y0; y < y1; y += 2) {
        for (int x = x0; x < x1; x += 2) {
            // Drops the top byte, so pixels that differ in alpha alone count as one colour.
            seen.insert(image.getPixel32(x, y) & 0xFFFFFF);
        }
    }
    return static_cast<int>(seen.size());
}

class ScreenCaptures : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        // The base goes first, as start() and the steps below work on what it sets up.
        ShellTest::SetUp();
        ASSERT_TRUE(fs::is_regular_file(APP_FOLDER / "config.xml"))
            << "the build's application folder is missing: build the app_folder target";
        fs::create_directories(CAPTURES);
        start();
        ASSERT_TRUE(stepUntilState("MenuState", 3000));
        // Waits for the sounds for at most 600 steps and then goes on without failing.
        for (int i = 0; i < 600 && PipeSounds::instance().percentLoaded() < 1; ++i) {
            host.step();
        }
    }
    void TearDown() override
    {
        // This setting is a static that outlives the fixture, so it is put back for the tests that
        // follow.
        GameSettings::highestUnlockedLevel = 0;
        ShellTest::TearDown();
    }
    // Returns null when the current state is of another type, so callers assert on the result
    // before using it.
    template <class State> std::shared_ptr<State> open(const std::string& name)
    {
        session->game().changeState<State>();
        EXPECT_TRUE(stepUntilState(name, 10));
        return std::dynamic_pointer_cast<State>(session->game().getState());
    }
    // Captures twice, once to the file and once for the checks; no step lies between the two, so
    // both show the same view.
    std::shared_ptr<platform::BitmapData> shot(const std::string& name)
    {
        EXPECT_TRUE(host.capture((CAPTURES / name).string()));
        return host.capture();
    }
    // As a member it is set when the fixture is constructed, before SetUp() calls start().
    shellkit::ScopedEnv app{"ZOZIZAV_APP_DIR", APP_FOLDER.string()};
};

TEST_F(ScreenCaptures, WonAndLostScoreCardsShowTheRadioPicture)
{
    struct Case {
        const char* mode;
        int index;
        const char* name;
        int farmer, boss;
        const char* file;
    };
    // A win of level 05 is recorded with index 5, one past its own, and a loss of 07 with its own
    // index 6.
    const Case cases[] = {
        {SummaryScreenModes::ROUND_SUMMARY, 5, "05", 3, 2, "score-card-won.png"},
        {SummaryScreenModes::GAME_OVER, 6, "07", 0, 0, "score-card-lost.png"},
    };
    for (const Case& c : cases) {
        auto record = SessionInfo::instance();
        record->summaryScreenMode = c.mode;
        record->levelIndex = c.index;
        record->levelName = c.name;
        record->farmerScore = c.farmer;
        record->bossScore = c.boss;
        auto screen = open<RoundSummaryState>("RoundSummaryState");
        ASSERT_NE(screen, nullptr);
        host.step(45); // every earned star lit and at rest
        auto image = shot(c.file);
        ASSERT_NE(image, nullptr);
        EXPECT_TRUE(screen->card()->radioPicture()->visible()) << c.name;
        // The radio window, inside the card's frame.
        const int wx = 225 + 18;
        // The card's corner plus the window's offset gives (243, 381). The region checked runs
        // from (263, 401) to (523, 561), inset so that the frame's colours are not counted.
        const int wy = 153 + 228;
        EXPECT_GT(colours(*image, wx + 20, wy + 20, wx + 280, wy + 180), 20) << c.file;
        session->game().changeState<MenuState>();
        ASSERT_TRUE(stepUntilState("MenuState", 10));
    }
}

TEST_F(ScreenCaptures, EveryLevelSelectPage)
{
    ASSERT_EQ(LoadedLevels::getLevels().size(), 24u);
    GameSettings::highestUnlockedLevel = 10;
    {
        SavedData saved(SavedSettings::SAVE_NAME);
        // One pair for each of levels 0 to 8, the farmer's score and then the boss's.
        const int scores[][2] = {{3, 3}, {2, 3}, {1, 2}, {3, 1}, {2, 2}, {3, 3}, {1, 1}, {3, 2}, {2, 1}};
        for (int i = 0; i < 9; ++i) {
            saved.setData(SavedSettings::getSaveNameForLevelPlayed(i), true);
            saved.setData(SavedSettings::getSaveNameForLevelPass(i), true);
            saved.setData(SavedSettings::getSaveNameForFarmerScore(i), scores[i][0]);
            saved.setData(SavedSettings::getSaveNameForBossScore(i), scores[i][1]);
        }
        saved.setData(SavedSettings::getSaveNameForLevelPlayed(9), true); // lost, 10 fresh, the rest locked
    }
    SessionInfo::instance()->levelIndex = 0;
    auto screen = open<LevelSelect>("LevelSelect");
    ASSERT_NE(screen, nullptr);
    host.step(2);
    platform::MouseEvent release(platform::MouseEvent::MOUSE_UP, true, 0, 0);
    for (int page = 0; page < 3; ++page) {
        auto image = shot("level-select-page" + std::to_string(page + 1) + ".png");
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(screen->page(), page);
        // The first icon of the page is drawn.
        EXPECT_GT(colours(*image, 70, 320, 70 + 196, 320 + 128), 10) << page;
        // On the last pass this is called on page 2, the last one, and changes nothing.
        screen->nextPage(release);
        host.step(2);
    }
}

TEST_F(ScreenCaptures, TheSlideshowsFirstBoard)
{
    // The board picture of the last level, as the play state saves it: the board's area of
    // the screen that the level viewer draws.
    const fs::path viewed = folders.root / "board24.png";
    const std::string command = (fs::path(ZZ_BUILD_DIR) / "tools" / "level-view").string() + " " +
                                (APP_FOLDER / "24.lvl").string() + " " + viewed.string() + " > /dev/null";
    // A failed run ends the test here, before the picture it should have written is read.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::ifstream in(viewed, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    auto screen = platform::PngCodec::decode(bytes);
    ASSERT_TRUE(screen.ok());
    // Cuts the board out of the full view: 715 by 650 pixels from (155, 120).
    platform::BitmapData board(715, 650, false);
    board.copyPixels(*screen.value(), {155, 120, 715, 650}, {0, 0});
    auto png = platform::PngCodec::encode(board);
    ASSERT_TRUE(png.ok());
    // The folder may not exist yet, and opening the stream below would not create it.
    fs::create_directories(folders.storage);
    // The name uses the zero-based index, so level file 24 becomes 23. The stream is a temporary
    // that closes at the end of this statement, which leaves the file complete before the
    // slideshow opens.
    std::ofstream(folders.storage / "23Win.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(png.value().data()), static_cast<std::streamsize>(png.value().size()));

    Ticker::instance().reset();
    auto show = open<WinState>("WinState");
    ASSERT_NE(show, nullptr);
    const auto head = show->boards().front();
    // Waits for the first board to reach its display phase, for at most 60 passes. Letting the
    // image loader finish before each step keeps the count from depending on how fast pictures
    // load.
    for (int i = 0; i < 60 && head->mode() != WinScreenLevel::DISPLAY_DELAY; ++i) {
        platform::ImageLoader::shared().waitIdle();
        host.step();
    }
    host.step(5);
    auto image = shot("slideshow-first-board.png");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(head->levelIndex, 23);
    // The saved board picture has far more colours than an empty board area would, so this fails
    // if the file was not picked up.
    EXPECT_GT(colours(*image, 200, 100, 700, 400), 30) << "the board's picture";
}

} // namespace
} // namespace zozizav
