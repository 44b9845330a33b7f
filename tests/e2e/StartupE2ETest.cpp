// The real application (the build's application folder with its config.xml,
// art and sounds) started on the headless host with temporary documents and
// storage folders: through the preloader, the logo and the cache screen to
// the title menu, into the credits and back, judged by captured frames.
#include "shell/ShellTestKit.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/Stage.hpp"
#include "shell/PipeMusic.hpp"
#include "states/MenuState.hpp"
#include "ui/CustomButton.hpp"

#include <gtest/gtest.h>

#include <filesystem>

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
    std::vector<std::string> screens;
    for (int frame = 0; frame < 600 && stateName() != "MenuState"; ++frame) {
        platform::ImageLoader::shared().waitIdle();
        host.step();
        if (screens.empty() || screens.back() != stateName()) {
            screens.push_back(stateName());
        }
    }
    EXPECT_EQ(screens, (std::vector<std::string>{"QuillbayLogoState", "InitAnimationsState", "MenuState"}));
    ASSERT_EQ(stateName(), "MenuState");
    EXPECT_TRUE(PipeMusic::instance().isPlaying(PipeMusic::AMBIENCE)) << "the menu music plays";

    host.step(2);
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
    host.click(box.x + box.width / 2, box.y + box.height / 2);
    host.step(3);
    ASSERT_EQ(stateName(), "CreditsState");
    const auto early = host.capture();
    host.step(60);
    const auto later = host.capture();
    // The text moved up: the two frames differ over the middle of the screen.
    EXPECT_GT(differing(*later, 162, 0, 862, 768, early.get()), 500);
    EXPECT_GT(differing(*later, 162, 0, 862, 768), 500) << "the credits show text";

    host.pointerDown(100, 100);
    host.pointerUp(100, 100);
    ASSERT_TRUE(stepUntilState("MenuState", 5));
    host.step(2);
    const auto back = host.capture();
    // The title again, on the same frame of its animation as the first time.
    EXPECT_LT(differing(*back, 0, 0, 1024, 768, title.get()), 100);
}

} // namespace
} // namespace zozizav
