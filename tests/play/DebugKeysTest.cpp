// The play screen's debug keys in the real application: they do nothing while
// debug commands are off or a text input has the focus; otherwise they jump
// levels, force a win, take a screenshot, switch arcade mode and reach the
// parts they open.
#include "kit/AppKit.hpp"
#include "kit/BoardKit.hpp"

#include "platform/controls/InputText.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/Keyboard.hpp"
#include "platform/media/PngCodec.hpp"
#include "play/GameState.hpp"
#include "save/LoadedLevels.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/GameSettings.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "ui/FadeAwayText.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/VantorGame.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>

namespace zozizav {
namespace {

namespace fs = std::filesystem;
using platform::Keyboard;
using shellkit::configWith;
using shellkit::TempFolders;

/// A play state that writes down what the keys reach of the parts not built here.
class KeyedGameState : public GameState {
public:
    // Entries stand in the order the overrides ran. Tests compare the whole vector, so a key that
    // reaches a second part, or the same part twice, fails too.
    std::vector<std::string> calls;

    // nextPlayState() waits by this name, which tells the recording state apart from the plain
    // "GameState" that a level jump builds.
    [[nodiscard]] std::string stateName() const override { return "KeyedGameState"; }
    void showEditor() override { calls.emplace_back("editor"); }
    void explodePipeline() override { calls.emplace_back("explodePipeline"); }

protected:
    // These overrides stop at the record and do not call their GameState versions. A press
    // therefore opens nothing, and the next key still meets the same state.
    void createBear() override { calls.emplace_back("bear"); }
    void replaceAllTiles() override { calls.emplace_back("replaceAllTiles"); }
    void openPauseMenu() override { calls.emplace_back("pause"); }
    // The flag goes into the entry, so one vector shows both that the cursor was switched and
    // which way.
    void showJoystickCursor(bool show) override { calls.push_back(show ? "cursor on" : "cursor off"); }
    void showEndOfGame() override { calls.emplace_back("endOfGame"); }
};

// Every key the play screen answers, with Shift where it makes a difference.
const std::vector<unsigned> DEBUG_KEYS = {
    Keyboard::letter('B'), Keyboard::F1,     Keyboard::F1 + 1, Keyboard::F1 + 2, Keyboard::F1 + 3,
    Keyboard::F1 + 4,      Keyboard::F1 + 5, Keyboard::F1 + 8, Keyboard::PAGE_DOWN, Keyboard::EQUAL,
    Keyboard::PAGE_UP,     Keyboard::MINUS,  Keyboard::DELETE, Keyboard::INSERT,   Keyboard::Z,
    Keyboard::SPACE,
};

class DebugKeys : public shellkit::ShellTest {
protected:
    // The configuration is written before start(), so that it is in place when the application
    // comes up. The levels are put in only after the menu stands.
    void SetUp() override
    {
        ShellTest::SetUp();
        TempFolders::write(folders.app / "config.xml", configWith(""));
        start();
        ASSERT_TRUE(stepUntilState("MenuState"));
        // The order is static and may hold names already. Cleared first, it ends up with exactly
        // three: index 0 is "01", 1 is "02" and 2, the last, is "03".
        GameConstants::LEVEL_ORDER.clear();
        for (const char* name : {"01", "02", "03"}) {
            // Each level is a separate empty board that differs by its name alone. The tests read
            // that name back from the grid to see which level was built.
            auto level = std::make_shared<LevelSave>(boardkit::emptyLevel());
            level->name = name;
            LoadedLevels::addLevel(level);
            GameConstants::LEVEL_ORDER.emplace_back(name);
        }
        DebugSettings::allowDebugCommands = true;
    }
    void TearDown() override
    {
        // Both switches are static and would outlive the test. A test that stops at a failed
        // ASSERT still comes through here, so they are put back in this place and not at the end
        // of the test bodies.
        DebugSettings::allowDebugCommands = false;
        GameSettings::arcadeModeActive = false;
        ShellTest::TearDown();
    }

    /// The recording play state on the level of that index, built and stepped once.
    KeyedGameState* play(int index)
    {
        // The index must be in the session record before the state is made, as the state builds
        // the level found there. The link to the old screen is also taken first, because a loop
        // may ask for one KeyedGameState straight after another.
        SessionInfo::instance()->levelIndex = index;
        const auto before = shownState();
        session->game().changeState<KeyedGameState>();
        // A timeout gives null, and the cast passes null on, so one ASSERT_NE in the caller covers
        // both a missing state and one of another type.
        return dynamic_cast<KeyedGameState*>(nextPlayState(before, "KeyedGameState"));
    }
    /// A weak link to the screen on show: a new state may take the old one's address.
    [[nodiscard]] std::weak_ptr<BasicState> shownState() { return session->game().getState(); }
    /// Steps until a play state of that name other than `before` is on show.
    GameState* nextPlayState(const std::weak_ptr<BasicState>& before, const std::string& name)
    {
        for (int i = 0; i < 60; ++i) {
            const auto now = session->game().getState();
            // While the old state lives, its address tells it from the new one. Once it is
            // destroyed, lock() gives null, and a state on show counts as new even if it was built
            // at the same address.
            if (now && now != before.lock() && stateName() == name) {
                return GameState::current();
            }
            // Image loading is waited for before the step, so that the limit of 60 counts frames
            // and does not depend on how fast pictures load.
            platform::ImageLoader::shared().waitIdle();
            host.step();
        }
        // ADD_FAILURE does not leave the test. The null returned here is what makes the caller's
        // ASSERT_NE stop it.
        ADD_FAILURE() << "no new " << name;
        return nullptr;
    }
    void press(unsigned key, bool shift = false)
    {
        // The key stays down for one whole step and is released afterwards, so the next press
        // counts as a new one. The tests check most results right after this returns, which means
        // the key must have acted within that single frame.
        host.keyDown(key, shift);
        host.step();
        host.keyUp(key, shift);
    }
    [[nodiscard]] std::vector<fs::path> documentsFiles() const
    {
        // A directory iterator promises no order, so callers compare the number of files or search
        // for a path, never a position.
        std::vector<fs::path> files;
        for (const auto& entry : fs::directory_iterator(folders.documents)) {
            files.push_back(entry.path());
        }
        return files;
    }
    [[nodiscard]] std::vector<FadeAwayText*> notices()
    {
        // Looks at the stage's direct children only and keeps their order, so an earlier notice
        // comes first. The pointers own nothing: ask again after stepping, since a notice may have
        // left the stage.
        std::vector<FadeAwayText*> found;
        auto& stage = host.stage();
        for (int i = 0; i < stage.numChildren(); ++i) {
            if (auto* notice = dynamic_cast<FadeAwayText*>(stage.getChildAt(i).get())) {
                found.push_back(notice);
            }
        }
        return found;
    }
    // Opens the save by name at each call, so a check does not lean on an object made before the
    // key was pressed.
    static SavedData saved() { return SavedData(SavedSettings::SAVE_NAME); }
};

TEST_F(DebugKeys, NoKeyDoesAnythingWhileDebugCommandsAreOffAndNoTypingKeyWhileATextInputHasTheFocus)
{
    enum class Guard { DebugCommandsOff, TextInputFocused };
    for (const Guard guard : {Guard::DebugCommandsOff, Guard::TextInputFocused}) {
        SCOPED_TRACE(guard == Guard::DebugCommandsOff ? "debug commands off" : "text input focused");
        // Index 1 is the middle of the three levels, so a jump either way would show: forward as
        // 2, back as 0.
        KeyedGameState* state = play(1);
        ASSERT_NE(state, nullptr);
        // The field is made in both rounds but reaches the stage only in the second, which lets
        // the clean-up below run without a condition.
        auto input = std::make_shared<platform::InputText>();
        if (guard == Guard::DebugCommandsOff) {
            DebugSettings::allowDebugCommands = false;
        } else {
            host.stage().addChild(input);
            host.stage().setFocus(input);
        }
        // A screenshot taken by mistake would show as one file more than this.
        const std::size_t filesBefore = documentsFiles().size();
        for (const unsigned key : DEBUG_KEYS) {
            // The editor's keys cannot be typed: they still work in a text field.
            const bool editorKey = key >= Keyboard::F1 && key <= Keyboard::F1 + 5;
            // F1 + 8 lies outside the skipped range, so it is pressed here and must do nothing
            // while the field has the focus.
            if (guard == Guard::TextInputFocused && editorKey) {
                continue;
            }
            // Each key is tried plain and with Shift, because Shift sends a win down another path.
            press(key);
            press(key, true);
        }
        // Two further steps give a change of screen asked for by a key time to show before the
        // checks.
        host.step(2);
        EXPECT_EQ(GameState::current(), state);
        EXPECT_EQ(stateName(), "KeyedGameState");
        EXPECT_TRUE(state->calls.empty());
        EXPECT_EQ(SessionInfo::instance()->levelIndex, 1);
        EXPECT_FALSE(GameSettings::gameLockedforEndOfRound);
        EXPECT_FALSE(GameSettings::arcadeModeActive);
        EXPECT_FALSE(session->game().isPaused());
        EXPECT_TRUE(notices().empty());
        EXPECT_EQ(documentsFiles().size(), filesBefore);
        input->destroy();
        // The focus goes back to the stage itself, so that later keys are not aimed at the
        // destroyed field.
        host.stage().setFocus(host.stage().shared_from_this());
        // Switched on again for the next round, where the focused field alone has to hold the keys
        // back.
        DebugSettings::allowDebugCommands = true;
    }
}

TEST_F(DebugKeys, EachKeyReachesItsPart)
{
    // A key and the one entry it must leave in the record.
    struct Case {
        unsigned key;
        std::string call;
    };
    const std::vector<Case> cases = {
        {Keyboard::letter('B'), "bear"},  {Keyboard::F1, "editor"},          {Keyboard::F1 + 1, "palette 0"},
        {Keyboard::F1 + 2, "palette 1"},  {Keyboard::F1 + 3, "palette 2"},   {Keyboard::F1 + 4, "palette 3"},
        {Keyboard::F1 + 5, "palette 4"},  {Keyboard::F1 + 8, "explodePipeline"},
        {Keyboard::INSERT, "replaceAllTiles"}, {Keyboard::SPACE, "pause"},
    };
    KeyedGameState* state = play(1);
    ASSERT_NE(state, nullptr);
    // The editor's palettes, as the editor installs them: recorded, none made.
    const auto installed = GameState::editorWindows.palette;
    // The palette hook is static, while this lambda holds a bare pointer to the state. The hook
    // kept in installed must therefore be put back before the state goes.
    GameState::editorWindows.palette = [state](unsigned keyCode) -> std::shared_ptr<platform::DisplayObject> {
        // F1 + 1 gives 0 and F1 + 5 gives 4. Both sides are cast to int first, so F1 itself would
        // read as -1 and not wrap round to a huge number.
        state->calls.push_back("palette " + std::to_string(int(keyCode) - int(Keyboard::F1) - 1));
        return nullptr;
    };
    for (const auto& [key, call] : cases) {
        SCOPED_TRACE(call);
        // Emptied before each press, so the comparison covers this key alone.
        state->calls.clear();
        press(key);
        EXPECT_EQ(state->calls, std::vector<std::string>{call});
    }
    // Space opens the pause menu only while the game runs.
    state->calls.clear();
    session->game().setPaused(true);
    press(Keyboard::SPACE);
    EXPECT_TRUE(state->calls.empty());
    session->game().setPaused(false);
    GameState::editorWindows.palette = installed;
}

TEST_F(DebugKeys, PageDownOnTheLastLevelGoesToTheEndAtOnceSavingProgressButNoBestScores)
{
    // With three levels this is 2. The win moves the index to 3, one past the end of the order, so
    // no level is left to play.
    const int last = int(GameConstants::LEVEL_ORDER.size()) - 1;
    KeyedGameState* state = play(last);
    ASSERT_NE(state, nullptr);
    press(Keyboard::PAGE_DOWN);
    EXPECT_EQ(state->calls, std::vector<std::string>{"endOfGame"});
    EXPECT_EQ(SessionInfo::instance()->levelIndex, last + 1);
    EXPECT_TRUE(SessionInfo::instance()->newLevelWasUnlocked);
    // The pass is stored under the level just left, 2, while the highest unlocked level becomes 3.
    // The defaults, false and -1, differ from the expected values, so a missing entry fails.
    EXPECT_TRUE(saved().getBool(SavedSettings::getSaveNameForLevelPass(last), false));
    EXPECT_EQ(saved().getInt(SavedSettings::HIGHEST_UNLOCKED_LEVEL, -1), last + 1);
    // hasData tells an entry never written from one that holds 0.
    EXPECT_FALSE(saved().hasData(SavedSettings::getSaveNameForFarmerScore(last)));
    EXPECT_FALSE(saved().hasData(SavedSettings::getSaveNameForBossScore(last)));
    // A level's end leaves its board picture to be finished. It is completed here so that none is
    // pending when the fixture is taken down.
    GameState::finishBoardPicture();
}

TEST_F(DebugKeys, PageDownOnTheLastLevelOpensTheSlideshowAtOnce)
{
    SessionInfo::instance()->levelIndex = int(GameConstants::LEVEL_ORDER.size()) - 1;
    // Uses the real state, not play(): KeyedGameState would only record showEndOfGame() and never
    // open the next screen.
    session->game().playLevel();
    ASSERT_TRUE(stepUntilState("GameState"));
    press(Keyboard::PAGE_DOWN);
    EXPECT_TRUE(stepUntilState("WinState", 10));
    GameState::finishBoardPicture();
}

TEST_F(DebugKeys, PageDownAndEqualsWinAndPlayTheNextLevelAtOnceAndShiftWinsThroughTheTune)
{
    for (const unsigned key : {Keyboard::PAGE_DOWN, Keyboard::EQUAL}) {
        SCOPED_TRACE(key);
        ASSERT_NE(play(0), nullptr);
        // Taken after play() and before the key, so it marks the recording state. The jump builds
        // a plain GameState, hence the other name waited for below.
        const auto before = shownState();
        press(key);
        EXPECT_EQ(SessionInfo::instance()->levelIndex, 1);
        GameState* next = nextPlayState(before, "GameState");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getGrid()->name, "02");
    }
    // With Shift an ordinary win: its tune (here missing, so it ends at once), then the
    // screen that follows a level, never the next level straight away.
    ASSERT_NE(play(0), nullptr);
    // The index moves on within the press here too. What Shift changes is the screen that follows,
    // a summary in place of level "02".
    press(Keyboard::PAGE_DOWN, true);
    EXPECT_EQ(SessionInfo::instance()->levelIndex, 1);
    EXPECT_TRUE(stepUntilState("RoundSummaryState", 30));
    GameState::finishBoardPicture();
}

TEST_F(DebugKeys, PageUpAndMinusGoOneLevelBackButNotBeforeTheFirst)
{
    for (const unsigned key : {Keyboard::PAGE_UP, Keyboard::MINUS}) {
        SCOPED_TRACE(key);
        KeyedGameState* first = play(0);
        ASSERT_NE(first, nullptr);
        press(key);
        // Without these steps a change of screen already asked for could go unseen, and the check
        // for the same state would pass too early.
        host.step(2);
        EXPECT_EQ(GameState::current(), first);
        EXPECT_EQ(SessionInfo::instance()->levelIndex, 0);

        // Started from the last level, one step back must give index 1, level "02", and not the
        // first level.
        ASSERT_NE(play(2), nullptr);
        const auto before = shownState();
        press(key);
        EXPECT_EQ(SessionInfo::instance()->levelIndex, 1);
        GameState* next = nextPlayState(before, "GameState");
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(next->getGrid()->name, "02");
    }
}

TEST_F(DebugKeys, ZShowsJoystickModeThenMouseMode)
{
    // One state takes both presses, so its record shows the cursor going on and then off again.
    KeyedGameState* state = play(0);
    ASSERT_NE(state, nullptr);
    press(Keyboard::Z);
    EXPECT_TRUE(GameSettings::arcadeModeActive);
    press(Keyboard::Z);
    EXPECT_FALSE(GameSettings::arcadeModeActive);
    EXPECT_EQ(state->calls, (std::vector<std::string>{"cursor on", "cursor off"}));
    const auto shown = notices();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->text(), "JOYSTICK MODE");
    EXPECT_EQ(shown[1]->text(), "MOUSE MODE");
    for (auto* notice : shown) {
        EXPECT_EQ(notice->font(), PipeText::KIMBERLEY);
        EXPECT_EQ(notice->align(), platform::TextAlign::Center);
        // 512 is the middle of the 1024 wide screen. A notice 200 wide would stand at x 412.
        EXPECT_DOUBLE_EQ(notice->x(), 512 - notice->width() / 2);
        EXPECT_DOUBLE_EQ(notice->y(), 25);
    }
    // The first notice is one press older than the second, so after a full lifetime neither may be
    // left.
    host.step(FadeAwayText::LIFETIME);
    EXPECT_TRUE(notices().empty());
}

TEST_F(DebugKeys, DeleteWritesAScreenshotOfTheDesignScreenNamedByTheTime)
{
    ASSERT_NE(play(0), nullptr);
    const auto before = documentsFiles();
    press(Keyboard::DELETE);
    auto after = documentsFiles();
    ASSERT_EQ(after.size(), before.size() + 1);
    // Takes out the files that were there before, by path, which leaves just the new one.
    std::erase_if(after, [&before](const fs::path& file) {
        return std::find(before.begin(), before.end(), file) != before.end();
    });
    ASSERT_EQ(after.size(), 1u);
    // regex_match has to match the whole name: one or more digits and then .png, with nothing
    // before or after.
    EXPECT_TRUE(std::regex_match(after[0].filename().string(), std::regex("[0-9]+\\.png")));
    std::ifstream in(after[0], std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto picture = platform::PngCodec::decode(bytes);
    // A failed decode holds no picture, so the test must stop here before value() is read.
    ASSERT_TRUE(picture) << picture.error();
    EXPECT_EQ(picture.value()->width(), 1024);
    EXPECT_EQ(picture.value()->height(), 768);
}

} // namespace
} // namespace zozizav
