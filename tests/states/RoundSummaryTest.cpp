// The round summary: best scores kept, the stars' timing, the radio segment's
// timeline and picture, the buttons by outcome and where each leads.
#include "states/ScreenKit.hpp"

#include "gameaudio/RadioClips.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "states/MenuState.hpp"
#include "states/RoundSummaryState.hpp"
#include "states/ScoreCard.hpp"
#include "states/StarPulse.hpp"
#include "states/SummaryScreenModes.hpp"
#include "ui/NavigationMap.hpp"
#include "ui/PauseButton.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

class RoundSummary : public screenkit::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // With 24 levels the last index is 23, so a record with index 24 is a win of the last
        // level.
        levels(24);
    }

    // The record a level end leaves: `index` as the play state left it.
    static void ended(const char* mode, int index, const std::string& name, int farmer = 0, int boss = 0)
    {
        auto session = SessionInfo::instance();
        session->summaryScreenMode = mode;
        session->levelIndex = index;
        session->levelName = name;
        session->farmerScore = farmer;
        session->bossScore = boss;
    }
    std::shared_ptr<RoundSummaryState> show() { return open<RoundSummaryState>("RoundSummaryState"); }
    // Reads the row from left to right in child order. Each child has to be a PauseButton, as the
    // cast's result is used unchecked.
    static std::vector<std::string> labels(const RoundSummaryState& screen)
    {
        std::vector<std::string> out;
        for (int i = 0; i < screen.buttonRow()->numChildren(); ++i) {
            out.push_back(std::dynamic_pointer_cast<PauseButton>(screen.buttonRow()->getChildAt(i))->label());
        }
        return out;
    }
    // An empty result means the key was never written, which a stored score of 0 could not be told
    // from if a plain int were returned.
    static std::optional<int> stored(const std::string& key)
    {
        SavedData saved(SavedSettings::SAVE_NAME);
        if (!saved.hasData(key)) {
            return std::nullopt;
        }
        return SavedData::asInt(saved.getData(key));
    }
};

TEST_F(RoundSummary, KeepsEachBestOnItsOwnAndOnlyWhenBeaten)
{
    struct Case {
        int farmer, boss;
        std::optional<int> farmerBest, bossBest;
    };
    // Level "05" won (index 4), advanced to 5 by the win; bests under index 4.
    const Case cases[] = {
        {2, 1, 2, 1}, // the first win writes both
        {2, 1, 2, 1}, // equal: nothing changes
        {3, 1, 3, 1}, // a better farmer only
        {1, 3, 3, 3}, // a worse farmer and a better boss: only the boss moves
    };
    for (const Case& c : cases) {
        ended(SummaryScreenModes::ROUND_SUMMARY, 5, "05", c.farmer, c.boss);
        ASSERT_NE(show(), nullptr);
        EXPECT_EQ(stored(SavedSettings::getSaveNameForFarmerScore(4)), c.farmerBest) << c.farmer << c.boss;
        EXPECT_EQ(stored(SavedSettings::getSaveNameForBossScore(4)), c.bossBest) << c.farmer << c.boss;
        // Tests that the key is absent: an optional holding 0 would count as true here and fail.
        EXPECT_FALSE(stored(SavedSettings::getSaveNameForFarmerScore(5))) << "not the next level's";
        // Goes back to the menu so that the next pass builds a new summary from its own record.
        session->game().changeState<MenuState>();
        ASSERT_TRUE(stepUntilState("MenuState", 5));
    }
    // A loss writes nothing.
    ended(SummaryScreenModes::GAME_OVER, 7, "08");
    ASSERT_NE(show(), nullptr);
    // 7 is the lost level itself, and 6 is where the step back that belongs to a win would land;
    // neither may be written.
    EXPECT_FALSE(stored(SavedSettings::getSaveNameForFarmerScore(7)));
    EXPECT_FALSE(stored(SavedSettings::getSaveNameForBossScore(6)));
}

TEST_F(RoundSummary, StarsLightOnTheirUpdateAndPulseOnce)
{
    ended(SummaryScreenModes::ROUND_SUMMARY, 3, "03", 3, 1);
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    const auto& farmer = screen->card()->farmerStars();
    const auto& boss = screen->card()->bossStars();
    ASSERT_EQ(farmer.size(), 3u);
    ASSERT_EQ(boss.size(), 3u);
    // The update that follows create at once is the first; each further frame one more.
    auto lit = [](const StarPulse& star) { return star.frame() == star.maxFrame() && star.maxFrame() > 0; };
    // Slots 0 to 2 are the farmer's stars and 3 to 5 the boss's; -1 means not lit so far.
    std::vector<int> litAt(6, -1);
    // Looks before it steps, because update 1 has already run when show() returns.
    for (int update = 1; update <= 40; ++update) {
        for (int k = 0; k < 3; ++k) {
            // The test for a negative slot keeps the first update at which the star was seen lit.
            if (litAt[k] < 0 && lit(*farmer[k])) {
                litAt[k] = update;
            }
            if (litAt[3 + k] < 0 && lit(*boss[k])) {
                litAt[3 + k] = update;
            }
        }
        host.step(1);
    }
    // Both rows start at update 15 and go on five updates apart, so the farmer's three light at
    // 15, 20 and 25. The boss score of 1 lights one star and leaves two at -1.
    EXPECT_EQ(litAt, (std::vector<int>{15, 20, 25, 15, -1, -1}));
    for (const auto& star : farmer) {
        // The last star lights at 25 and its pulse takes ten updates, so 40 updates are enough for
        // it to be back at rest.
        EXPECT_TRUE(star->growComplete() && star->shrinkComplete());
        EXPECT_EQ(star->scaleX(), 1);
    }
    EXPECT_FALSE(boss[1]->growComplete());
    EXPECT_EQ(boss[1]->frame(), 0) << "an unearned star stays unlit";
}

TEST(StarPulseSteps, GrowsFiveUpdatesThenShrinksFive)
{
    StarPulse star;
    star.isGolden = true;
    // With a delay of 1 the first update already grows the star, to 1.1.
    star.delay = 1;
    std::vector<double> scales;
    for (int i = 0; i < 12; ++i) {
        star.update();
        scales.push_back(star.scaleX());
    }
    // Update 5 reaches the top of 1.5, update 10 is back at 1.0, and the two updates after it show
    // that the pulse does not start again.
    const std::vector<double> expected = {1.1, 1.2, 1.3, 1.4, 1.5, 1.4, 1.3, 1.2, 1.1, 1.0, 1.0, 1.0};
    ASSERT_EQ(scales.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Repeated steps of 0.1 pick up rounding errors, so these are compared with a tolerance.
        // The top and the rest are compared exactly below, so a drifting sum would fail there.
        EXPECT_NEAR(scales[i], expected[i], 1e-9) << "update " << i + 1;
    }
    EXPECT_EQ(scales[4], 1.5) << "the top is exactly 1.5";
    EXPECT_EQ(scales[9], 1.0) << "the rest is exactly 1";
}

TEST_F(RoundSummary, TheSegmentStartsSilentComesInAfterTheTuneInAndGoesOutWithTheTuneOut)
{
    // Set before the screen opens, because the segment is started while the screen is being
    // created.
    sounds->files["radio09"] = "sounds/radio/Size%20of%20Industry.mp3";
    ended(SummaryScreenModes::GAME_OVER, 8, "09");
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->radioClipTrigger(), "radio09");
    // The picture follows the variant that started, the URL's "%20" read as spaces.
    ASSERT_NE(screen->card()->radioPicture(), nullptr);
    EXPECT_EQ(screen->card()->radioPicture()->animation(), "RCanim20ruralscene");
    EXPECT_TRUE(screen->card()->radioPicture()->visible());
    EXPECT_EQ(screen->card()->getChildIndex(screen->card()->radioPicture().get()), 0) << "beneath the card";

    // Takes the recorded calls and leaves the list empty, so each check sees just what happened
    // since the one before it.
    auto calls = [this] {
        std::vector<std::string> taken;
        taken.swap(sounds->calls);
        return taken;
    };
    // The segment is started and paused at once: starting it settles which file is used, and so
    // the picture, while it stays unheard until the tune-in has ended.
    EXPECT_EQ(calls(), (std::vector<std::string>{"play radio09", "pause radio09"}));
    host.step(2); // updates 2 and 3
    EXPECT_TRUE(calls().empty());
    host.step(1); // update 4
    EXPECT_TRUE(calls().empty());
    host.step(1); // update 5
    EXPECT_EQ(calls(), (std::vector<std::string>{"play radioTuneIn"}));
    host.step(5);
    EXPECT_TRUE(calls().empty()) << "the tune-in plays once";

    // Nothing ends by itself here; completing the tune-in is the cue that resumes the segment and
    // starts the static beneath it.
    sounds->complete("radioTuneIn");
    EXPECT_EQ(calls(), (std::vector<std::string>{"resume radio09", "play radioStatic"}));
    sounds->complete("radioStatic"); // a pass of the bed is no cue
    EXPECT_TRUE(calls().empty());
    // The segment's end brings the tune-out and stops the static.
    sounds->complete("radio09");
    EXPECT_EQ(calls(), (std::vector<std::string>{"play radioTuneOut", "stop radioStatic"}));

    session->game().changeState<MenuState>();
    ASSERT_TRUE(stepUntilState("MenuState", 5));
    // Kept in a variable because calls() empties the list, and three searches need the same calls.
    const auto left = calls();
    EXPECT_NE(std::find(left.begin(), left.end(), "stop radio09"), left.end());
    EXPECT_NE(std::find(left.begin(), left.end(), "stop radioStatic"), left.end());
    EXPECT_EQ(std::find(left.begin(), left.end(), "stop radioTuneOut"), left.end()) << "it runs out";
    // Gone from the manager's listeners: a late completion reaches nobody.
    sounds->complete("radioTuneIn");
    EXPECT_EQ(std::count(sounds->calls.begin(), sounds->calls.end(), "play radioStatic"), 0);
}

TEST_F(RoundSummary, AnUnknownFileOrAnotherTriggerLeavesTheWindowEmpty)
{
    sounds->files["radio10"] = "sounds/radio/Not In The Table.mp3";
    // Gives the tune-in a file as well, so that its start at update 5 could be mistaken for a
    // segment's.
    sounds->files["radioTuneIn"] = "sounds/effects/radio_tune_in.mp3";
    ended(SummaryScreenModes::GAME_OVER, 9, "10");
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    // The picture object still exists, hidden, when no picture matches the file.
    EXPECT_FALSE(screen->card()->radioPicture()->visible());
    host.step(5); // the tune-in's start is no segment's
    EXPECT_FALSE(screen->card()->radioPicture()->visible());
}

TEST_F(RoundSummary, LeavingBeforeTheFifthUpdatePlaysNoTuneIn)
{
    ended(SummaryScreenModes::GAME_OVER, 2, "03");
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    platform::MouseEvent release(platform::MouseEvent::MOUSE_UP, true, 0, 0);
    // Called right after show(), when the tune-in has not yet been started.
    screen->quit(release);
    // Six steps go past the fifth update, so a tune-in that was still pending would have been
    // heard by now.
    host.step(6);
    EXPECT_EQ(stateName(), "MenuState");
    EXPECT_EQ(std::count(sounds->calls.begin(), sounds->calls.end(), "play radioTuneIn"), 0);
    // The segment is paused at this point, and leaving must stop it all the same.
    EXPECT_EQ(std::count(sounds->calls.begin(), sounds->calls.end(), "stop radio03"), 1);
}

TEST_F(RoundSummary, ButtonsFollowTheOutcomeAndArcadeMode)
{
    struct Case {
        const char* mode;
        bool arcade;
        std::vector<std::string> row;
        const char* background;
    };
    // A win adds Continue in the middle; arcade mode puts Quit where Level Select would be.
    const Case cases[] = {
        {SummaryScreenModes::ROUND_SUMMARY, false, {"Restart", "Continue", "Level Select"}, "scoreBackground"},
        {SummaryScreenModes::ROUND_SUMMARY, true, {"Restart", "Continue", "Quit"}, "scoreBackground"},
        {SummaryScreenModes::GAME_OVER, false, {"Restart", "Level Select"}, "scoreBackgroundLose"},
        {SummaryScreenModes::GAME_OVER, true, {"Restart", "Quit"}, "scoreBackgroundLose"},
    };
    for (const Case& c : cases) {
        GameSettings::arcadeModeActive = c.arcade;
        ended(c.mode, 4, "04", 2, 2);
        auto screen = show();
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(labels(*screen), c.row) << c.mode << c.arcade;
        EXPECT_EQ(screen->card()->animation(), c.background);
        // The row's width changes with its number of buttons, so its middle is worked out from
        // position and width.
        const double middle = screen->buttonRow()->x() + screen->buttonRow()->width() / 2;
        EXPECT_NEAR(middle, 512, 0.5) << "the row is centred";
        EXPECT_EQ(screen->buttonRow()->y(), 700);
        // One loop along the row, the focus on the way on.
        const auto& map = *screen->navigationMap();
        const auto first = screen->buttonRow()->getChildAt(0);
        const auto last = screen->buttonRow()->getChildAt(screen->buttonRow()->numChildren() - 1);
        EXPECT_EQ(map.linkOf(last.get(), NavigationMap::RIGHT), first);
        EXPECT_EQ(map.linkOf(first.get(), NavigationMap::LEFT), last);
        // Making a std::string compares the characters; two plain char pointers would compare
        // addresses.
        const bool won = std::string(c.mode) == SummaryScreenModes::ROUND_SUMMARY;
        // Focus starts on Continue after a win and on Restart after a loss. The casts give both
        // arms of the conditional one type.
        EXPECT_EQ(map.currentFocus(), won ? std::static_pointer_cast<platform::DisplayObject>(screen->continueButton())
                                          : std::static_pointer_cast<platform::DisplayObject>(screen->replayButton()));
        session->game().changeState<MenuState>();
        ASSERT_TRUE(stepUntilState("MenuState", 5));
    }
}

TEST_F(RoundSummary, ALostLevelShowsTheAngriestFacesInTheirOwnWindows)
{
    ended(SummaryScreenModes::GAME_OVER, 6, "07", 3, 3); // scores of an earlier win are not shown
    auto screen = show();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->card()->farmerFace()->animation(), "farmerangry04");
    EXPECT_EQ(screen->card()->bossFace()->animation(), "repangry04");
    auto farmerWindow = std::dynamic_pointer_cast<MovieSprite>(screen->card()->farmerFace()->mask());
    auto bossWindow = std::dynamic_pointer_cast<MovieSprite>(screen->card()->bossFace()->mask());
    ASSERT_NE(farmerWindow, nullptr);
    ASSERT_NE(bossWindow, nullptr);
    EXPECT_EQ(farmerWindow->animation(), "scoreCardFarmer");
    EXPECT_EQ(bossWindow->animation(), "scoreCardBoss");
    EXPECT_EQ(screen->card()->levelNumber()->text(), "07");
    // A fully won row has lit its last star by update 25, so frame 0 after 30 steps means that
    // these stay unlit.
    host.step(30);
    for (const auto& star : screen->card()->farmerStars()) {
        EXPECT_EQ(star->frame(), 0);
    }
}

// Where each button leads, with the index the next screen sees.
TEST_F(RoundSummary, EachButtonLeadsOnWithTheRightLevelIndex)
{
    struct Case {
        const char* mode;
        int index;
        const char* button;
        const char* next;
        int indexAfter;
    };
    // Restart steps back by one after a win (24 becomes 23) and keeps the index after a loss.
    // Continue keeps it, as the win already moved it on, and goes to WinState once it reaches the
    // 24 levels.
    const Case cases[] = {
        {SummaryScreenModes::ROUND_SUMMARY, 1, "Restart", "GameState", 0},    // the first level again
        {SummaryScreenModes::ROUND_SUMMARY, 24, "Restart", "GameState", 23},  // the last level again
        {SummaryScreenModes::GAME_OVER, 5, "Restart", "GameState", 5},        // the lost level again
        {SummaryScreenModes::ROUND_SUMMARY, 6, "Continue", "GameState", 6},   // the next level
        {SummaryScreenModes::ROUND_SUMMARY, 24, "Continue", "WinState", 24},  // after the last: the slideshow
        {SummaryScreenModes::ROUND_SUMMARY, 30, "Continue", "WinState", 30},  // past the order all the same
        {SummaryScreenModes::GAME_OVER, 9, "Level Select", "LevelSelect", 9},
    };
    for (const Case& c : cases) {
        ended(c.mode, c.index, "xx", 1, 1);
        auto screen = show();
        ASSERT_NE(screen, nullptr);
        std::shared_ptr<PauseButton> button;
        // Searched by label, because a button's place in the row differs between a win and a loss.
        for (int i = 0; i < screen->buttonRow()->numChildren(); ++i) {
            auto b = std::dynamic_pointer_cast<PauseButton>(screen->buttonRow()->getChildAt(i));
            if (b->label() == c.button) {
                button = b;
            }
        }
        ASSERT_NE(button, nullptr) << c.button;
        click(*button);
        EXPECT_TRUE(stepUntilState(c.next, 5)) << c.button << " from " << c.index << ": " << stateName();
        // Read once the next state is up, so this is the index that state works with.
        EXPECT_EQ(SessionInfo::instance()->levelIndex, c.indexAfter) << c.button << " from " << c.index;
        session->game().changeState<MenuState>();
        ASSERT_TRUE(stepUntilState("MenuState", 10));
    }
}

} // namespace
} // namespace zozizav
