// The real application (the build's application folder with its config.xml,
// art and sounds) started on the headless host with temporary documents and
// storage folders: through the preloader, the logo and the cache screen to
// the title menu, into the credits and back, judged by captured frames. The
// steps are scripts for the capture tool's runner.
#include "kit/AppKit.hpp"

#include "debug/ScriptRunner.hpp"
#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "states/MenuState.hpp"
#include "ui/CustomButton.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace zozizav {
namespace {

namespace fs = std::filesystem;

const fs::path APP_FOLDER = fs::path(ZZ_BUILD_DIR) / "app";

// Pixels of a region that differ from black or, given `other`, from the same region there.
int differing(const platform::BitmapData& image, int x0, int y0, int x1, int y1,
              const platform::BitmapData* other = nullptr)
{
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const std::uint32_t here = image.getPixel32(x, y) & 0xFFFFFF;
            const std::uint32_t there = other ? other->getPixel32(x, y) & 0xFFFFFF : 0;
            count += here != there;
        }
    }
    return count;
}

std::string readAll(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class StartupE2E : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_TRUE(fs::is_regular_file(APP_FOLDER / "config.xml"))
            << "the build's application folder is missing: build the app_folder target";
    }
    // The temporary application folder of the kit is replaced by the build's.
    shellkit::ScopedEnv app{"ZOZIZAV_APP_DIR", APP_FOLDER.string()};
};

TEST_F(StartupE2E, StartsToTheTitleMenuShowsTheCreditsAndReturns)
{
    start();
    ScriptRunner runner(host, session->game());
    std::vector<std::string> screens;
    runner.afterFrame = [&] {
        if (screens.empty() || screens.back() != stateName()) {
            screens.push_back(stateName());
        }
    };
    runner.run("wait-for-state MenuState 600");
    EXPECT_EQ(screens, (std::vector<std::string>{"QuillbayLogoState", "InitAnimationsState", "MenuState"}));
    EXPECT_TRUE(PipeMusic::instance().isPlaying(PipeMusic::AMBIENCE)) << "the menu music plays";

    const fs::path titleFile = folders.root / "title.png";
    const fs::path creditsFile = folders.root / "credits.png";
    runner.run("frames 2\nshot " + titleFile.string());
    const auto title = host.capture();
    auto menu = std::dynamic_pointer_cast<MenuState>(session->game().getState());
    ASSERT_NE(menu, nullptr);
    // The version text in the top left corner, and the three buttons along their row.
    EXPECT_GT(differing(*title, 0, 0, 200, 25), 20);
    for (const auto& button : {menu->newGameButton(), menu->levelSelectButton(), menu->creditsButton()}) {
        const auto box = button->getBounds(&host.stage());
        EXPECT_GT(differing(*title, int(box.x), int(box.y), int(box.x + box.width), int(box.y + box.height)), 50);
    }

    const auto box = menu->creditsButton()->getBounds(&host.stage());
    menu.reset();
    const std::string middle = std::to_string(box.x + box.width / 2) + " " + std::to_string(box.y + box.height / 2);
    runner.run("down " + middle + "\nup " + middle + "\nframes 3");
    ASSERT_EQ(stateName(), "CreditsState");
    const auto early = host.capture();
    runner.run("frames 60\nshot " + creditsFile.string());
    const auto later = host.capture();
    // The text moved up: the two frames differ over the middle of the screen.
    EXPECT_GT(differing(*later, 162, 0, 862, 768, early.get()), 500);
    EXPECT_GT(differing(*later, 162, 0, 862, 768), 500) << "the credits show text";
    ASSERT_TRUE(fs::is_regular_file(titleFile));
    ASSERT_TRUE(fs::is_regular_file(creditsFile));
    EXPECT_NE(readAll(titleFile), readAll(creditsFile)) << "the two shots show different screens";

    runner.run("down 100 100\nup 100 100\nwait-for-state MenuState 5\nframes 2");
    const auto back = host.capture();
    // The title again, on the same frame of its animation as the first time.
    EXPECT_LT(differing(*back, 0, 0, 1024, 768, title.get()), 100);
}

TEST_F(StartupE2E, AScriptWaitingForAScreenThatNeverComesFailsOnItsLine)
{
    start();
    ScriptRunner runner(host, session->game());
    runner.run("frames 1\n");
    try {
        runner.run("# the logo shows for longer than this\nwait-for-state MenuState 3");
        FAIL() << "the wait did not fail";
    } catch (const ScriptError& e) {
        EXPECT_EQ(e.line(), 3) << "lines count on from the earlier run";
        EXPECT_NE(std::string(e.what()).find("still QuillbayLogoState"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace zozizav
