// The HUD bar, the pause menu over the play screen, the letterbox, and the
// debug switches that the pause menu reads.
#include "kit/AppKit.hpp"
#include "kit/BoardKit.hpp"
#include "reactions/ReactionKit.hpp"

#include "board/RandomSelectableTileSelector.hpp"

#include "board/DumpTruck.hpp"
#include "gameaudio/PipeMusic.hpp"
#include "hud/Hud.hpp"
#include "hud/LetterBox.hpp"
#include "hud/PauseMenu.hpp"
#include "reactions/Speakers.hpp"
#include "reactions/SpeechManager.hpp"
#include "platform/display/Stage.hpp"
#include "platform/events/HitTest.hpp"
#include "settings/DebugSettings.hpp"
#include "settings/GameConstants.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "ui/CustomButton.hpp"
#include "ui/JoystickCursor.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/PauseButton.hpp"
#include "ui/PipeText.hpp"
#include "vantorgame/SavedData.hpp"
#include "vantorgame/Ticker.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

// Tags and entities must pass through unchanged, since upper case would turn &amp; into &AMP;.
// Text between two entities is still text: in the fourth case the word tag becomes TAG while &lt;
// and &gt; stay as they are.
TEST(HudText, CapitalisesTheTextButNeverTheMarkup)
{
    const std::pair<std::string, std::string> cases[] = {
        {"Gas in: <font color=\"#ff0000\">27</font>", "GAS IN: <font color=\"#ff0000\">27</font>"},
        {"Fish &amp; chips", "FISH &amp; CHIPS"},
        {"a<br>b", "A<br>B"},
        {"&lt;tag&gt; stays", "&lt;TAG&gt; STAYS"},
        {"", ""},
        {"already LOUD 12", "ALREADY LOUD 12"},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(Hud::capitalise(in), out) << in;
    }
}

// A play screen with the HUD on it, the saved data in temporary folders.
class HudTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The board's constructor resets the animation collection and registers only board pieces
        // and effects, so the pictures of the bar and the menu are added here, before the HUD is
        // made.
        for (const auto& [id, w, h] : std::initializer_list<std::tuple<const char*, int, int>>{
                 {"UIBar", 1024, 134},
                 {"pauseUp", 50, 48},
                 {"pauseDown", 50, 48},
                 {"triangleofcolour", 12, 17},
                 {"pausepanel", 410, 450},
                 {"pausepanelbuttonbackerneutral", 210, 60},
                 {"pausepanelbuttonbackerpressed", 210, 60}}) {
            boardkit::addAnimation(id, 1, w, h);
        }
        // Three playable levels, with indexes 0 to 2; the restart test depends on this length and
        // order.
        GameConstants::LEVEL_ORDER = {"01", "02", "03"};
        map = std::make_shared<NavigationMap>();
        hud = Hud::instance();
        hud->grid = board.grid;
        board.state->addChild(hud);
        hud->setLevelName("07");
        truck = DumpTruck::instance();
        board.state->addChild(truck);
        // The truck is the map's way in when nothing has the focus, and mapNavigationOnto then
        // joins the pause button to its right.
        map->addEntryPoint(NavigationMap::DOWN, truck);
        hud->mapNavigationOnto(map);
        board.host.step();
    }
    void TearDown() override
    {
        // These statics outlive the fixture. The debug hook matters most: it captures a local
        // counter of its test by reference, which is gone once that test returns.
        DebugSettings::allowDebugCommands = false;
        PauseMenu::makeDebugOptions = nullptr;
        GameConstants::LEVEL_ORDER.clear();
    }

    // Pauses and steps the fifteen frames of the menu's slide, so that its buttons are at rest
    // before a test clicks them. The result is null if no menu was made.
    std::shared_ptr<PauseMenu> openMenu(int frames = 15)
    {
        hud->pause();
        board.host.step(frames);
        return PauseMenu::instanceIfAny();
    }
    // Clicks the middle of the button's bounds on the stage, then runs one frame. Tests that count
    // frames must include that one.
    void release(const platform::DisplayObject& button)
    {
        const auto box = button.getBounds(nullptr);
        board.host.click(box.x + box.width / 2, box.y + box.height / 2);
        board.host.step();
    }
    [[nodiscard]] bool paused() const { return board.root->isPaused(); }

    // The folders come before the board so that the storage overrides are in place while the board
    // is built, and still are when it is torn down.
    shellkit::TempFolders folders;
    boardkit::Board board;
    std::shared_ptr<NavigationMap> map;
    std::shared_ptr<Hud> hud;
    std::shared_ptr<DumpTruck> truck;
};

TEST_F(HudTest, BuildsTheBarWithItsCaptionAndSpeechLine)
{
    EXPECT_EQ(hud->depth, 13);
    EXPECT_EQ(hud->animation(), "UIBar");
    ASSERT_NE(hud->levelCaption(), nullptr);
    EXPECT_EQ(hud->levelCaption()->text(), "LEVEL 07");
    EXPECT_EQ(hud->levelCaption()->x(), 917);
    EXPECT_EQ(hud->levelCaption()->y(), 85);
    EXPECT_EQ(hud->pauseButton()->x(), 925);
    EXPECT_EQ(hud->pauseButton()->y(), 35);

    hud->sayHtml("Gas in: <font color=\"#FF0000\">27</font>");
    // The text holds the visible letters only: the font tag is gone and the caption is in
    // capitals.
    EXPECT_EQ(hud->speechText()->text(), "GAS IN: 27");
    hud->removeSpeechBubble();
    EXPECT_EQ(hud->speechText()->text(), "");

    // Before it is built a line shows nowhere and nothing breaks.
    auto unbuilt = std::make_shared<Hud>();
    unbuilt->sayHtml("Gas in: 3");
    EXPECT_EQ(unbuilt->speechText(), nullptr);
}

TEST_F(HudTest, PressesThroughTheBarReachWhatLiesBeneathIt)
{
    // The piece panel lies beneath the bar's picture, inside the HUD: a press on the
    // first selectable slot, through the bar, selects it.
    const auto& panel = hud->panel();
    ASSERT_NE(panel, nullptr);
    // Index 0 puts the panel under every other child of the HUD.
    EXPECT_EQ(hud->getChildIndex(panel.get()), 0);
    board.host.step(20);
    // Nothing is selected yet, so the press below is what changes the index.
    ASSERT_EQ(panel->selectedIndex(), -1);
    const platform::Point slot = RandomSelectableTileSelector::selectablePositions().front();
    // A slot's position is its top left corner; 32 pixels in each direction lands near the middle
    // of a 65-pixel piece.
    board.host.pointerDown(slot.x + 32, slot.y + 32);
    board.host.step();
    // Checked before the pointer goes up: the selection happens on the press, not on the release.
    EXPECT_EQ(panel->selectedIndex(), 0);
    EXPECT_NE(hud->getNext(), PipeTypes::NONE);
    board.host.pointerUp(slot.x + 32, slot.y + 32);
    board.host.step();
    // The pause button on the bar still takes its presses.
    EXPECT_EQ(platform::pointerTarget(board.host.stage(), {950, 59}), hud->pauseButton());
}

TEST_F(HudTest, TheFocusRowRunsFromTheTruckToThePauseButtonPastAHiddenTruck)
{
    // The link is made in both directions, and the row ends at the pause button, with nothing to
    // its right.
    EXPECT_EQ(map->linkOf(truck.get(), NavigationMap::RIGHT), hud->pauseButton());
    EXPECT_EQ(map->linkOf(hud->pauseButton().get(), NavigationMap::LEFT), truck);
    EXPECT_EQ(map->linkOf(hud->pauseButton().get(), NavigationMap::RIGHT), nullptr);
}

TEST_F(HudTest, ThePauseButtonOpensTheMenuWhichKeepsTheGamePaused)
{
    release(*hud->pauseButton());
    auto menu = PauseMenu::instanceIfAny();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(paused());
    // The menu is the last child of the play screen, so it is drawn over everything else there and
    // is first in line for presses.
    EXPECT_EQ(menu->parent(), board.state);
    EXPECT_EQ(board.state->getChildIndex(menu.get()), board.state->numChildren() - 1);
    EXPECT_EQ(map->currentFocus(), menu->resumeButton());
    // With the frame already spent in release this completes the slide, and the menu rests at x 0.
    board.host.step(15);
    EXPECT_EQ(menu->x(), 0);

    // An activation of the window clears the flag; the menu's next frame sets it again.
    board.root->applicationActivate(nullptr);
    EXPECT_FALSE(paused());
    board.host.step();
    EXPECT_TRUE(paused());

    // The focus never leaves the menu.
    map->setFocus(truck);
    // The focus was just moved to the truck by hand; it takes a frame for the menu to pull it back
    // to its resume button.
    board.host.step();
    EXPECT_EQ(map->currentFocus(), menu->resumeButton());

    // The backdrop takes every press meant for the play screen.
    EXPECT_EQ(platform::pointerTarget(board.host.stage(), {950, 59}), menu);
}

TEST_F(HudTest, SoundAndMusicTogglesSaveTheirChoiceAndRebuildTheFocusLoop)
{
    auto menu = openMenu();
    ASSERT_NE(menu, nullptr);
    // Row 0 is resume, row 1 sound and row 2 music. Each of the two toggle rows has a pair of
    // buttons, of which one is visible; with sound playing that is the one that turns it off.
    EXPECT_EQ(menu->buttonOrder()[1], menu->soundOffButton());
    // The links form a ring: down from quit leads to resume, and up from resume leads to quit.
    EXPECT_EQ(map->linkOf(menu->resumeButton().get(), NavigationMap::DOWN), menu->soundOffButton());
    EXPECT_EQ(map->linkOf(menu->resumeButton().get(), NavigationMap::UP), menu->quitButton());
    EXPECT_EQ(map->linkOf(menu->quitButton().get(), NavigationMap::DOWN), menu->resumeButton());

    // One press: the button clicked, the one that takes its place, the one that goes, their row,
    // and the value that must be saved under the key.
    struct Step {
        std::shared_ptr<PauseButton> press;
        std::shared_ptr<PauseButton> shown;
        std::shared_ptr<PauseButton> hidden;
        int row;
        std::string key;
        bool saved;
    };
    // The order matters, as a button can be clicked only while it is shown. The last two steps
    // press what the first two revealed, so both settings end unmuted.
    const Step steps[] = {
        {menu->soundOffButton(), menu->soundOnButton(), menu->soundOffButton(), 1, SavedSettings::MUTE_SFX, true},
        {menu->musicOffButton(), menu->musicOnButton(), menu->musicOffButton(), 2, SavedSettings::MUTE_MUSIC, true},
        {menu->soundOnButton(), menu->soundOffButton(), menu->soundOnButton(), 1, SavedSettings::MUTE_SFX, false},
        {menu->musicOnButton(), menu->musicOffButton(), menu->musicOnButton(), 2, SavedSettings::MUTE_MUSIC, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.key + (step.saved ? " on" : " off"));
        release(*step.press);
        EXPECT_TRUE(step.shown->visible());
        EXPECT_FALSE(step.hidden->visible());
        EXPECT_EQ(map->currentFocus(), step.shown);
        EXPECT_EQ(menu->buttonOrder()[step.row], step.shown);
        // The row above must lead down to the button now visible; a stale link would send the
        // focus to a hidden one.
        EXPECT_EQ(map->linkOf(menu->buttonOrder()[step.row - 1].get(), NavigationMap::DOWN), step.shown);
        // The default passed is the opposite of the expected value, so a key that was never
        // written fails the check: when true is expected, a missing key reads false.
        EXPECT_EQ(SavedData(SavedSettings::SAVE_NAME).getBool(step.key, !step.saved), step.saved);
    }
    EXPECT_FALSE(PipeSounds::instance().mute());
    EXPECT_FALSE(PipeMusic::instance().mute());
}

TEST_F(HudTest, OpeningWithSoundMutedShowsSoundOnInRowOne)
{
    // Muted before the menu opens, because this is about the button the menu picks at the start
    // and not about a toggle.
    PipeSounds::instance().setMute(true);
    auto menu = openMenu();
    EXPECT_TRUE(menu->soundOnButton()->visible());
    EXPECT_FALSE(menu->soundOffButton()->visible());
    // Both buttons of the pair have the same height on the panel, so swapping them moves nothing.
    EXPECT_EQ(menu->soundOnButton()->y(), menu->soundOffButton()->y());
    EXPECT_EQ(map->linkOf(menu->resumeButton().get(), NavigationMap::DOWN), menu->soundOnButton());
}

TEST_F(HudTest, ResumeSlidesOutForFifteenPausedFramesThenPlayGoesOn)
{
    // The cursor must exist before resume is pressed, so that the test can see its input blocked
    // during the slide and released after it.
    auto cursor = JoystickCursor::instance();
    cursor->useNavigationMap(map);
    auto menu = openMenu();
    release(*menu->resumeButton());
    EXPECT_TRUE(cursor->blockInput());
    // The frame inside release was the first, so the loop covers frames 2 to 14 and the step after
    // it is the fifteenth.
    for (int frame = 2; frame < 15; ++frame) {
        board.host.step();
        ASSERT_TRUE(paused()) << frame;
        ASSERT_NE(PauseMenu::instanceIfAny(), nullptr) << frame;
    }
    board.host.step();
    EXPECT_FALSE(paused());
    EXPECT_EQ(PauseMenu::instanceIfAny(), nullptr);
    EXPECT_FALSE(cursor->blockInput());
    EXPECT_EQ(map->currentFocus(), truck); // DOWN from nothing: the HUD's entry point
    // The local pointer keeps the menu object alive after its removal, so its parent can still be
    // asked for.
    EXPECT_EQ(menu->parent(), nullptr);
}

TEST_F(HudTest, RestartReplaysTheLevelOnShowWithAFreshRecord)
{
    // The record's index and level name before the restart, and the index that the new record must
    // have.
    struct Case {
        int index;
        std::string name;
        int replayed;
    };
    // The level's name outweighs the index: index 2 with name 02 replays 1. The third case has
    // index 3, past the last index of 2, and its name 03 brings it back to 2.
    const Case cases[] = {
        {1, "02", 1}, // during play
        {2, "02", 1}, // after a win moved the record on
        {3, "03", 2}, // after winning the last level: past the play order
        {7, "", 2},   // a record that names nothing playable
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.index);
        auto session = SessionInfo::instance();
        session->levelIndex = test.index;
        session->levelName = test.name;
        session->ignoreMessage("overBudget");
        // The menu is opened anew in each pass, which also shows that a restart leaves the game
        // able to pause again.
        auto menu = openMenu();
        ASSERT_NE(menu, nullptr);
        release(*menu->restartButton());
        // Unlike resume, restart does not slide out: the menu is gone and the pause lifted within
        // the one frame of release.
        EXPECT_EQ(PauseMenu::instanceIfAny(), nullptr);
        EXPECT_FALSE(paused());
        auto fresh = SessionInfo::instance();
        // Holding the old record in session keeps its address in use, so a different pointer
        // proves that a new record was made.
        EXPECT_NE(fresh, session);
        EXPECT_EQ(fresh->levelIndex, test.replayed);
        EXPECT_TRUE(fresh->ignoredMessages.empty());
    }
}

TEST_F(HudTest, QuitLeavesTheGameRecordAsItWas)
{
    auto session = SessionInfo::instance();
    session->levelIndex = 2;
    session->ignoreMessage("overBudget");
    auto menu = openMenu();
    // Released straight on the button: a frame more would build the title menu, which
    // needs the application around it.
    platform::MouseEvent up(platform::MouseEvent::MOUSE_UP, true, 0, 0);
    // The event goes to the button directly, and the checks that follow run without a frame:
    // quitting takes the menu down and lifts the pause inside the handler.
    menu->quitButton()->dispatchEvent(up);
    EXPECT_EQ(PauseMenu::instanceIfAny(), nullptr);
    EXPECT_FALSE(paused());
    // The same object, with its index and its ignored message, must survive; this is where quit
    // differs from restart.
    EXPECT_EQ(SessionInfo::instance(), session);
    EXPECT_EQ(session->levelIndex, 2);
    EXPECT_EQ(session->ignoredMessages.size(), 1u);
}

TEST_F(HudTest, TheDebugBoxShowsOnlyWhileDebugCommandsAreAllowed)
{
    // Every switch starts off.
    EXPECT_FALSE(DebugSettings::allowDebugCommands);
    EXPECT_FALSE(DebugSettings::showPieceSelectionPaths);
    EXPECT_FALSE(DebugSettings::showPieceSelectionPathsDetailed);
    EXPECT_FALSE(DebugSettings::blockAmbientEffects);
    EXPECT_FALSE(DebugSettings::quickCompleteWinScreenAnimation);

    int made = 0;
    // Stands in for the real debug box and counts how often the menu asks for one. Its width of
    // 300 is what the centring check below relies on.
    auto box = [&made] {
        ++made;
        auto sprite = std::make_shared<platform::Sprite>();
        sprite->graphics().beginFill(0x222222);
        sprite->graphics().drawRect(0, 0, 300, 40);
        sprite->graphics().endFill();
        return sprite;
    };
    struct Case {
        bool allowed;
        bool hooked;
        bool shown;
    };
    // The box needs both the switch and the hook; either one alone shows nothing.
    for (const Case test : {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
        SCOPED_TRACE(std::to_string(test.allowed) + std::to_string(test.hooked));
        DebugSettings::allowDebugCommands = test.allowed;
        // The explicit std::function gives both branches of the conditional a common type, which a
        // lambda and nullptr do not have.
        PauseMenu::makeDebugOptions = test.hooked ? std::function<std::shared_ptr<platform::DisplayObject>()>(box)
                                                  : nullptr;
        made = 0;
        auto menu = openMenu();
        EXPECT_EQ(menu->debugOptions() != nullptr, test.shown);
        // While debug commands are off, the hook must not even be called.
        EXPECT_EQ(made, test.shown ? 1 : 0);
        if (test.shown) {
            EXPECT_EQ(menu->debugOptions()->y(), menu->panel()->y() + menu->panel()->height() + 5);
            // Centred on the 1024-pixel stage: half of it is 512, less half the box's 300, which
            // gives 362.
            EXPECT_EQ(menu->debugOptions()->x(), 512 - 150);
        }
        // Takes this menu away so that the next pass builds a new one under its own settings.
        menu->destroy();
    }
}

// The bar has one line for the gas countdown and a fatal leak's countdown. The leak
// line, higher in the shipped catalog, holds the bar while it lives, whichever of the
// two came first; when the leak is repaired (its line stopped) or runs out, the gas
// countdown comes back, having counted on unseen; when that ends too the line empties.
TEST_F(HudTest, TheLeakLineTakesTheBarFromTheGasLineAndGivesItBack)
{
    reactionkit::readShippedSpeech();
    // In milliseconds. The line shows whole seconds rounded down, so one 33 ms frame after the
    // start 29.967 seconds are left and it reads 29.
    GameSettings::flowStartDelay = 30000;
    GameSettings::gameLockedforEndOfRound = false;
    const auto toHud = Speakers::of(IPlayScreen::Speaker::Hud);
    const auto shown = [&] { return hud->speechText()->text(); };
    // One play frame as the play state runs it: the screen, then the speech queue.
    const auto frame = [&](std::int64_t ms = 33) {
        // Adds what the frame needs beyond the 33 ms that the step supplies, so that frame(1000)
        // moves the time on by one second in a single frame.
        board.host.clock().advance(ms - 33);
        board.host.step();
        SpeechManager::instance()->update();
    };

    struct Case {
        const char* name;
        bool leakFirst;
        bool repaired;
        std::string gasBack; // the gas line when the leak has gone
    };
    // In the first case the gas line has run 33 + 33 + 1000 + 1000 + 33 = 2099 ms when it returns,
    // leaving 27.9 seconds. In the second it has run 5033 ms, leaving 24.967.
    const Case cases[] = {
        {"gas, then a leak that is repaired", false, true, "GAS IN: 27"},
        {"gas, then a leak that runs out", false, false, "GAS IN: 24"},
        {"a leak, then gas, the leak repaired", true, true, "GAS IN: 27"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case starts its countdowns from a reset ticker, so that time run up by the case
        // before does not shift the numbers.
        Ticker::instance().reset();
        const auto say = [&](const char* id) { SpeechManager::instance()->sayById(id, toHud); };
        say(c.leakFirst ? "leakCounter" : "flowStartCounter");
        frame();
        EXPECT_EQ(shown(), c.leakFirst ? "FATAL LEAK IN: 4" : "GAS IN: 29");
        say(c.leakFirst ? "flowStartCounter" : "leakCounter");
        frame();
        EXPECT_EQ(shown(), "FATAL LEAK IN: 4");
        frame(1000);
        frame(1000);
        EXPECT_EQ(shown(), "FATAL LEAK IN: 2");
        if (c.repaired) {
            SpeechManager::instance()->stop("leakCounter");
        } else {
            // Brings the leak line to 33 + 2000 + 2900 = 4933 ms of its 5000, so it still holds
            // the bar and reads 0; the 67 ms of the next frame finish it.
            frame(2900);
            EXPECT_EQ(shown(), "FATAL LEAK IN: 0");
        }
        // The leak line's 5 seconds end in this frame when nobody repairs it.
        frame(c.repaired ? 33 : 67);
        EXPECT_FALSE(SpeechManager::instance()->isSaying("leakCounter"));
        EXPECT_EQ(shown(), c.gasBack);
        EXPECT_EQ(hud->speechText()->htmlText().find("FATAL"), std::string::npos);

        // Longer than whatever is left of the gas countdown in any of the cases, so one frame ends
        // it.
        frame(30000);
        EXPECT_FALSE(SpeechManager::instance()->isSaying("flowStartCounter"));
        EXPECT_EQ(shown(), "");
        // Drops the speech manager with its queue, so that the next case starts without lines from
        // this one.
        SpeechManager::instance()->destroy();
    }
}

TEST_F(HudTest, TheLetterboxClosesInTwelveFramesAndFreezesWhilePaused)
{
    auto box = LetterBox::instance();
    board.host.stage().addChild(box);
    EXPECT_EQ(box->depth, 19);
    // Both edges are measured on the stage: the lower edge of the top bar and the upper edge of
    // the bottom bar, which face each other.
    const auto topEdge = [&] { return box->topBar()->getBounds(nullptr).bottom(); };
    const auto bottomEdge = [&] { return box->bottomBar()->getBounds(nullptr).y; };
    EXPECT_EQ(topEdge(), 0);
    EXPECT_EQ(bottomEdge(), 768);
    board.host.step(6);
    // The bars move 60 pixels in twelve frames, 5 a frame, so six frames give 30. The play screen
    // moves up by the same amount.
    EXPECT_EQ(topEdge(), 30);
    EXPECT_EQ(board.state->y(), -30);
    board.root->setPaused(true);
    // Paused frames do not count towards the twelve: after ten of them the bar has not moved, and
    // six more are still needed.
    board.host.step(10);
    EXPECT_EQ(topEdge(), 30);
    board.root->setPaused(false);
    board.host.step(6);
    EXPECT_EQ(topEdge(), 60);
    // The stage is 768 high, and 768 - 60 = 708.
    EXPECT_EQ(bottomEdge(), 708);
    EXPECT_EQ(board.state->y(), -60);
    // Frames beyond the twelfth must not push the play screen any further up.
    board.host.step(5);
    // With the screen 60 pixels up, the pause button runs from 35 - 60 = -25 to 23, so the point
    // at y 10 lies on it and also under the top bar.
    EXPECT_EQ(board.state->y(), -60);
    // It never catches a press: the pause button under it still works.
    EXPECT_EQ(platform::pointerTarget(board.host.stage(), {950, 10}), hud->pauseButton());
    // destroy must clear the shared instance as well; otherwise a later caller would be handed the
    // box that has been taken down.
    box->destroy();
    EXPECT_EQ(LetterBox::instanceIfAny(), nullptr);
}

} // namespace
} // namespace zozizav
