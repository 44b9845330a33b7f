// The debug options box over a running level, and the performance overlay.
#include "kit/AppKit.hpp"
#include "kit/BoardKit.hpp"

#include "board/FlowController.hpp"
#include "debug/DebugOptions.hpp"
#include "debug/movieMonitor.hpp"
#include "platform/controls/HBox.hpp"
#include "platform/controls/PushButton.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/Stage.hpp"
#include "platform/media/PngCodec.hpp"
#include "platform/text/HtmlText.hpp"
#include "platform/text/TextField.hpp"
#include "play/GameState.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/MenuState.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace zozizav {
namespace {

namespace fs = std::filesystem;
using shellkit::configWith;
using shellkit::TempFolders;

// The tests press the box's buttons with clicks at stage positions and watch the outcome in the
// settings, the saved data, the stage and the current state. Since much of that is static, each
// test starts a session of its own and puts the switches back.
class DebugBox : public shellkit::ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        TempFolders::write(folders.app / "config.xml", configWith(""));
        start();
        ASSERT_TRUE(stepUntilState("MenuState"));
        addLevels();
        // Set after start(), because a new session writes this flag itself and would undo an
        // earlier value.
        DebugSettings::allowDebugCommands = true;
    }
    // These switches are static and would carry over into the next test. The host's stage is reset
    // while it is still in use, before the base class takes its turn.
    void TearDown() override
    {
        DebugSettings::allowDebugCommands = false;
        DebugSettings::showPieceSelectionPaths = false;
        DebugSettings::blockAmbientEffects = false;
        DebugSettings::quickCompleteWinScreenAnimation = false;
        host.stage().setShowRedrawRegions(false);
        ShellTest::TearDown();
    }
    static void addLevels()
    {
        // The list is static and one test calls this twice, so it is emptied first. Level indexes
        // 0 and 1 then always stand for "01" and "02".
        GameConstants::LEVEL_ORDER.clear();
        for (const char* name : {"01", "02"}) {
            auto level = std::make_shared<LevelSave>(boardkit::emptyLevel());
            level->name = name;
            LoadedLevels::addLevel(level);
            GameConstants::LEVEL_ORDER.emplace_back(name);
        }
    }

    /// The play state on that level with a fresh box over it.
    std::shared_ptr<DebugOptions> boxOverLevel(int index)
    {
        // The index has to be in place before playLevel(), which takes no level of its own.
        SessionInfo::instance()->levelIndex = index;
        session->game().playLevel();
        // An ASSERT would not compile here, since it returns without a value; the function hands
        // back a box even if the state was not reached.
        EXPECT_TRUE(stepUntilState("GameState"));
        return box();
    }
    // The box goes straight onto the stage, above what is there already. A second call puts
    // another box at the same place, so clicks at that place are meant for the newest one.
    std::shared_ptr<DebugOptions> box()
    {
        auto made = std::make_shared<DebugOptions>();
        made->setPosition(100, 500);
        host.stage().addChild(made);
        host.step();
        return made;
    }
    // The button is found by its caption and clicked at its centre, converted to stage
    // coordinates: for a button of 100 by 35 that is the local point (50, 17.5). A caption that is
    // not found ends only this helper, not the test that called it.
    void click(const std::shared_ptr<DebugOptions>& on, const std::string& caption)
    {
        auto button = on->button(caption);
        ASSERT_NE(button, nullptr) << caption;
        const auto centre = button->localToGlobal({button->buttonWidth() / 2, button->buttonHeight() / 2});
        host.click(centre.x, centre.y);
        host.step();
    }
    // Looks only at direct children of the stage, from back to front. The pointers are borrowed
    // and hold only while the stage keeps the overlays.
    [[nodiscard]] std::vector<movieMonitor*> overlays()
    {
        std::vector<movieMonitor*> found;
        for (int i = 0; i < host.stage().numChildren(); ++i) {
            if (auto* overlay = dynamic_cast<movieMonitor*>(host.stage().getChildAt(i).get())) {
                found.push_back(overlay);
            }
        }
        return found;
    }
    static SavedData saved() { return SavedData(SavedSettings::SAVE_NAME); }
};

TEST_F(DebugBox, FifteenButtonsInThreeRowsWithTheSwitchValuesOfTheMomentItWasBuilt)
{
    // Changed before the box is built, so that the caption "Pathfinding true" shows that the box
    // read the switch rather than a fixed text.
    DebugSettings::showPieceSelectionPaths = true;
    auto options = boxOverLevel(0);
    EXPECT_EQ(options->label(), "Debug Options");
    const std::vector<std::vector<std::string>> rows = {
        {"Editor", "Next Level", "Last Level", "Joystick: FAST", "Joystick: SLOW", "Start Flow"},
        {"FPS Monitor", "Unlock Levels", "Screen Capture", "Show Redraw Regions", "RESET GAME"},
        {"Test: wind blow", "Pathfinding true", "No Ambient false", "Fast Win Animation false"},
    };
    // Fatal, because the loop below walks through buttons() by index, and the rows together hold 6
    // + 5 + 4 = 15 captions.
    ASSERT_EQ(options->buttons().size(), 15u);
    std::size_t next = 0;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        for (const auto& caption : rows[row]) {
            const auto& button = options->buttons()[next++];
            EXPECT_EQ(button->label(), caption);
            EXPECT_DOUBLE_EQ(button->buttonWidth(), 100);
            EXPECT_DOUBLE_EQ(button->buttonHeight(), 35);
            ASSERT_NE(button->parent(), nullptr);
            // A button's parent is its row, so the rows stand at 0, 50 and 100.
            EXPECT_DOUBLE_EQ(button->parent()->y(), 50.0 * double(row)) << caption;
        }
    }
    // Six buttons of 100 with gaps of 5, and 5 on either side.
    EXPECT_EQ(options->boxWidth, 635);
    // The last row starts at 100 and its buttons are 35 high, so the rows end at 135 and the box
    // reaches 20 further.
    EXPECT_EQ(options->boxHeight, 155);

    // A click flips its switch and leaves its caption; the next box shows the new values.
    const std::vector<std::pair<std::string, bool*>> switches = {
        {"Pathfinding true", &DebugSettings::showPieceSelectionPaths},
        {"No Ambient false", &DebugSettings::blockAmbientEffects},
        {"Fast Win Animation false", &DebugSettings::quickCompleteWinScreenAnimation},
    };
    // The old caption must still be found after its click, although the value behind it has
    // changed. Pathfinding goes from true to false and the other two from false to true, which are
    // the values the next box has to show.
    for (const auto& [caption, value] : switches) {
        const bool before = *value;
        click(options, caption);
        EXPECT_EQ(*value, !before) << caption;
        EXPECT_NE(options->button(caption), nullptr) << caption;
    }
    auto again = box();
    for (const char* caption : {"Pathfinding false", "No Ambient true", "Fast Win Animation true"}) {
        EXPECT_NE(again->button(caption), nullptr) << caption;
    }
}

TEST_F(DebugBox, UnlockLevelsHoldsAfterARestartAndResetGameClearsTheStoreButNotTheMemory)
{
    auto options = boxOverLevel(0);
    click(options, "Unlock Levels");
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 30);
    // The default of -1 tells a missing entry apart from a stored level.
    EXPECT_EQ(saved().getInt(SavedSettings::HIGHEST_UNLOCKED_LEVEL, -1), 30);

    // The box was put on the host's stage rather than inside the session, so it is taken down
    // before the session goes.
    options->destroy();
    session.reset();
    // With the memory set to 0, a 30 after the restart can only have come from the store.
    GameSettings::highestUnlockedLevel = 0;
    start();
    ASSERT_TRUE(stepUntilState("MenuState"));
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 30);

    addLevels();
    DebugSettings::allowDebugCommands = true;
    options = boxOverLevel(0);
    // Playing the level has to leave its mark first; otherwise finding no mark after the reset
    // would prove nothing.
    ASSERT_TRUE(saved().hasData(SavedSettings::getSaveNameForLevelPlayed(0)));
    click(options, "RESET GAME");
    EXPECT_FALSE(saved().hasData(SavedSettings::HIGHEST_UNLOCKED_LEVEL));
    EXPECT_FALSE(saved().hasData(SavedSettings::getSaveNameForLevelPlayed(0)));
    // The reset empties the store only: the running game keeps its 30 unlocked levels and stays on
    // the level being played.
    EXPECT_EQ(GameSettings::highestUnlockedLevel, 30);
    EXPECT_EQ(stateName(), "GameState");
}

TEST_F(DebugBox, LevelButtonsStartFlowAndTheScreenCapture)
{
    auto options = boxOverLevel(0);
    // Kept so that the same play state can be recognised by its address. At index 0 there is no
    // earlier level, so "Last Level" must neither replace the state nor move the index, even after
    // three more frames.
    GameState* play = GameState::current();
    click(options, "Last Level");
    host.step(3);
    EXPECT_EQ(GameState::current(), play);
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 0);

    ASSERT_NE(FlowController::instanceIfAny(), nullptr);
    EXPECT_FALSE(FlowController::instance()->isFlowStarted());
    click(options, "Start Flow");
    EXPECT_TRUE(FlowController::instance()->isFlowStarted());

    click(options, "Screen Capture");
    std::vector<fs::path> pictures;
    for (const auto& entry : fs::directory_iterator(folders.documents)) {
        // regex_match has to cover the whole name, so "123.png" counts and "shot1.png" does not.
        if (std::regex_match(entry.path().filename().string(), std::regex("[0-9]+\\.png"))) {
            pictures.push_back(entry.path());
        }
    }
    ASSERT_EQ(pictures.size(), 1u);
    std::ifstream in(pictures[0], std::ios::binary);
    // The extra parentheses around the first iterator keep the line from being read as a function
    // declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = platform::PngCodec::decode(bytes);
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture.value()->width(), 1024);
    EXPECT_EQ(picture.value()->height(), 768);

    // Moves from index 0 to 1 and also records level 0 as passed, although it was never completed.
    click(options, "Next Level");
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 1);
    EXPECT_TRUE(saved().getBool(SavedSettings::getSaveNameForLevelPass(0), false));
    GameState::finishBoardPicture();
}

TEST_F(DebugBox, FpsMonitorAddsAnOverlayOnTopAndEachBoxOneMore)
{
    auto options = boxOverLevel(0);
    click(options, "FPS Monitor");
    ASSERT_EQ(overlays().size(), 1u);
    // The last child of the stage is drawn on top, so the overlay must also lie above the box that
    // made it.
    EXPECT_EQ(host.stage().getChildAt(host.stage().numChildren() - 1).get(), overlays()[0]);
    EXPECT_DOUBLE_EQ(overlays()[0]->x(), 0);
    EXPECT_DOUBLE_EQ(overlays()[0]->y(), 0);
    // The button hides after its click, so one box can add one overlay; a second overlay takes a
    // new box.
    EXPECT_FALSE(options->button("FPS Monitor")->visible());

    click(box(), "FPS Monitor");
    EXPECT_EQ(overlays().size(), 2u);
    // The overlays outlive the level.
    session->game().changeState<MenuState>();
    // Changing state leaves the overlays alone because they are children of the stage, not of the
    // play state.
    ASSERT_TRUE(stepUntilState("MenuState"));
    EXPECT_EQ(overlays().size(), 2u);
}

TEST_F(DebugBox, ShowRedrawRegionsOutlinesWhatEachFrameDrawsAgain)
{
    auto options = boxOverLevel(0);
    // Two frames without outlines show that the regions found later come from the button.
    host.step(2);
    EXPECT_TRUE(host.outlinedRegions().empty());
    click(options, "Show Redraw Regions");
    EXPECT_TRUE(host.stage().showRedrawRegions());
    host.step();
    ASSERT_FALSE(host.outlinedRegions().empty());
    // The corner of a region lies on its outline, so that one pixel of the finished frame shows
    // that the outline was really drawn and not just listed.
    const auto& r = host.outlinedRegions().front();
    EXPECT_EQ(host.frameImage().getPixel32(r.x0, r.y0), platform::Host::OUTLINE_COLOUR);
    click(options, "Show Redraw Regions"); // nothing switches it off again
    EXPECT_TRUE(host.stage().showRedrawRegions());
}

TEST_F(DebugBox, TheSessionAllowsDebugCommandsOnlyWhenAskedAndAfterTheEntryObjectForbadeThem)
{
    for (const bool allow : {false, true}) {
        session.reset();
        // The flag starts out as the opposite of what is asked, so the check passes only if the
        // new session writes it. The old session is released first, as both use the same host.
        DebugSettings::allowDebugCommands = !allow;
        session = std::make_unique<AppSession>(host, platform::Audio::Output::Null, allow);
        EXPECT_EQ(DebugSettings::allowDebugCommands, allow);
    }
}

// ---- the overlay ----------------------------------------------------------------------

struct Overlay : ::testing::Test {
    platform::HeadlessHost host;
    std::shared_ptr<movieMonitor> monitor;

    void SetUp() override
    {
        // At 30 frames a second, 40 frames take about 1.3 seconds. A monitor made now is therefore
        // due for a refresh on its very first frame.
        host.step(40); // more than a second since the start
        monitor = std::make_shared<movieMonitor>();
    }
};

TEST_F(Overlay, TheTemplateShowsThroughTheHtmlSubsetInItsColours)
{
    const auto styled = platform::parseHtmlText(monitor->html());
    EXPECT_EQ(styled.text, "FPS MONITOR\nFPS: -\nMinute average: -\nms per frame: -\n"
                           "MEMORY MONITOR\nDirect: -\nMax direct: -\nTotal: -\nGarbage: -\n"
                           "STAGE MONITOR\nWidth: -\nHeight: -\nChildren: -");
    EXPECT_EQ(monitor->theText()->text(), styled.text);
    // Gives the colour at the first character of `piece`. Spans include their begin but not their
    // end. A piece that is not in the text gives npos, which lies in no span, so 0xDEAD comes back
    // and matches none of the expected colours.
    const auto colourOf = [&styled](const std::string& piece) {
        const auto at = styled.text.find(piece);
        for (const auto& span : styled.spans) {
            if (span.begin <= at && at < span.end) {
                return span.color;
            }
        }
        return 0xDEADu;
    };
    EXPECT_EQ(colourOf("FPS MONITOR"), 0xFFAA00u);
    EXPECT_EQ(colourOf("STAGE MONITOR"), 0xFFAA00u);
    EXPECT_EQ(colourOf("Max direct: "), 0xCCCCCCu);
    // This piece starts at the dash after "FPS: ", so it checks the colour of a value where the
    // line above checks that of a label.
    EXPECT_EQ(colourOf("-\nMinute"), 0xFFFFFFu);
    EXPECT_TRUE(monitor->theText()->background());
    EXPECT_EQ(monitor->theText()->backgroundColor(), 0x000000u);
    EXPECT_DOUBLE_EQ(monitor->theText()->alpha(), 0.8);
    EXPECT_FALSE(monitor->mouseEnabled());
}

TEST_F(Overlay, TheFirstRefreshReportsZeroAndTheAverageKeepsItForSixtyRefreshes)
{
    host.stage().addChild(monitor);
    auto holder = std::make_shared<platform::Sprite>();
    holder->addChild(std::make_shared<platform::Shape>());
    holder->addChild(std::make_shared<platform::Shape>());
    host.stage().addChild(holder);
    host.step();
    EXPECT_EQ(monitor->value("framesPerSecond"), "0 / 30");
    EXPECT_EQ(monitor->value("averageFPS"), "0");
    // The overlay and its text, the holder and its two shapes.
    EXPECT_EQ(monitor->value("nChildren"), "5");
    // Only the ending is compared, 7 characters for the width and 6 for the height, so the number
    // before the slash is left open.
    EXPECT_EQ(monitor->value("widthPx").substr(monitor->value("widthPx").size() - 7), " / 1024");
    EXPECT_EQ(monitor->value("heightPx").substr(monitor->value("heightPx").size() - 6), " / 768");
    EXPECT_TRUE(std::regex_match(monitor->value("directMemory"), std::regex("[0-9]+\\.[0-9]{3}")))
        << monitor->value("directMemory");
    // No earlier frame has been timed yet, so the first value is the whole time on the clock.
    EXPECT_EQ(monitor->value("msFrame"), std::to_string(host.clock().milliseconds()));

    // A second at 30 frames a second: the next refresh counts its frames.
    std::int64_t refreshedAt = monitor->lastTimeCheck;
    int frames = 0;
    // lastTimeCheck changes only when the monitor refreshes, so the loop counts the frames from
    // one refresh to the next, and the monitor must report that same number.
    while (monitor->lastTimeCheck == refreshedAt) {
        host.step();
        ++frames;
    }
    EXPECT_EQ(monitor->value("framesPerSecond"), std::to_string(frames) + " / 30");
    // 30 frames a second: 33 or 34 ms from one frame to the next.
    EXPECT_TRUE(monitor->value("msFrame") == "33" || monitor->value("msFrame") == "34") << monitor->value("msFrame");
    EXPECT_EQ(monitor->fpsVector.front(), 0);

    // Two refreshes are done already, so this starts at 3 and stops when the list is just full,
    // with the first 0 still at its front.
    for (std::size_t refresh = 3; refresh <= movieMonitor::AVERAGE_OF; ++refresh) {
        refreshedAt = monitor->lastTimeCheck;
        while (monitor->lastTimeCheck == refreshedAt) {
            host.step();
        }
    }
    EXPECT_EQ(monitor->fpsVector.size(), movieMonitor::AVERAGE_OF);
    EXPECT_EQ(monitor->fpsVector.front(), 0);
    refreshedAt = monitor->lastTimeCheck;
    while (monitor->lastTimeCheck == refreshedAt) {
        host.step();
    }
    // One more refresh pushes out the oldest entry: the size stays the same and the 0 is gone.
    EXPECT_EQ(monitor->fpsVector.size(), movieMonitor::AVERAGE_OF);
    EXPECT_NE(monitor->fpsVector.front(), 0);
    // Shows that the 0 no longer weighs on the average. With sixty entries, 59 counts of 31 and
    // one 0 would come to about 30.5; without the 0 it is 31.
    EXPECT_EQ(monitor->value("averageFPS"), "31");
}

} // namespace
} // namespace zozizav
