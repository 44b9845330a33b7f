// The speech queue: who shows which line when, the lines' time, the once-only
// lines, the tutorial showings and their saved list.
#include "reactions/ReactionKit.hpp"

#include "reactions/HudSpeaker.hpp"
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"
#include "vantorgame/SavedData.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

using reactionkit::RecordingSpeaker;
using Lines = std::vector<std::string>;

class SpeechQueue : public ::testing::Test {
protected:
    reactionkit::Level level;
    std::shared_ptr<RecordingSpeaker> farmer = std::make_shared<RecordingSpeaker>();
    std::shared_ptr<RecordingSpeaker> boss = std::make_shared<RecordingSpeaker>();

    static SpeechManager& queue() { return *SpeechManager::instance(); }
    /// Uses up the first tutorial showing, so that the lines of a test are ordinary.
    void spendTutorial()
    {
        queue().sayById("treeHugger", boss);
        queue().stop("treeHugger");
        boss->heard.clear();
    }
};

TEST_F(SpeechQueue, EachSpeakerShowsItsTopLineAndALowerOneComesBack)
{
    spendTutorial();
    queue().sayById("peoplePoisoned", farmer); // 90, until 7000
    level.advance(3000);
    EXPECT_EQ(farmer->take(), (Lines{"say peoplePoisoned"}));
    queue().sayById("pipeNearCow", farmer);    // 43, until 10000
    queue().sayById("cantMovePipes", boss);    // speakers do not block one another
    level.frame();
    EXPECT_EQ(farmer->take(), (Lines{"say peoplePoisoned"}));
    EXPECT_EQ(boss->take(), (Lines{"say cantMovePipes"}));

    level.advance(3967); // the 90 line ends; the 43 line shows for the rest of its own time
    EXPECT_EQ(farmer->take(), (Lines{"say pipeNearCow"}));
    level.advance(3000);
    EXPECT_EQ(farmer->take(), (Lines{"remove"}));
    EXPECT_FALSE(queue().isSaying("pipeNearCow"));

    // When the lower line ended meanwhile, the bubble simply goes.
    queue().sayById("pipeNearBarn", farmer); // 42
    level.advance(1000);
    queue().sayById("pipeNearKids", farmer); // 44
    level.advance(6000);                     // the 42 line ends while the 44 line shows
    level.advance(1000);
    EXPECT_EQ(farmer->take(), (Lines{"say pipeNearBarn", "say pipeNearKids", "remove"}));
}

TEST_F(SpeechQueue, AskingAgainRestartsTheLine)
{
    spendTutorial();
    queue().sayById("pipeNearBarn", farmer);
    level.advance(5000);
    queue().sayById("pipeNearBarn", farmer);
    ASSERT_EQ(queue().lines().size(), 1u);
    EXPECT_EQ(queue().lines()[0]->removeAt(), level.now() + 7000);
    level.advance(6000);
    EXPECT_TRUE(queue().isSaying("pipeNearBarn"));
    level.advance(1000);
    EXPECT_FALSE(queue().isSaying("pipeNearBarn"));
}

TEST_F(SpeechQueue, UnderTheEndOfRoundLockLinesExpireButNoneShows)
{
    spendTutorial();
    queue().sayById("pipeNearBarn", farmer);
    GameSettings::gameLockedforEndOfRound = true;
    level.frames(3);
    EXPECT_TRUE(farmer->heard.empty());
    level.advance(7000);
    EXPECT_EQ(farmer->take(), (Lines{"remove"}));
    EXPECT_TRUE(queue().lines().empty());
}

TEST_F(SpeechQueue, StoppingAndDestroying)
{
    spendTutorial();
    queue().sayById("pipeNearBarn", farmer);
    queue().sayById("pipeOnWheat", farmer);
    queue().stop("pipeNearBarn"); // the farmer still holds a line
    EXPECT_TRUE(farmer->heard.empty());
    queue().stop("nothingLive");
    level.frame();
    queue().stopCurrentForSpeaker(farmer.get());
    EXPECT_EQ(farmer->take(), (Lines{"say pipeOnWheat", "remove"}));

    // An unknown id or no speaker starts nothing.
    queue().sayById("noSuchLine", farmer);
    queue().sayById("pipeNearBarn", nullptr);
    EXPECT_TRUE(queue().lines().empty());

    // Tearing the queue down mid-level tells no speaker; the next use is a fresh queue.
    queue().sayById("pipeNearBarn", farmer);
    queue().sayById("cantMovePipes", boss);
    const auto old = SpeechManager::instance();
    const auto line = old->lines().front();
    old->destroy();
    EXPECT_TRUE(farmer->heard.empty());
    EXPECT_TRUE(boss->heard.empty());
    EXPECT_TRUE(line->isDestroyed());
    EXPECT_TRUE(line->target.expired());
    EXPECT_NE(SpeechManager::instance(), old);
    EXPECT_TRUE(SpeechManager::instance()->lines().empty());
}

TEST_F(SpeechQueue, OnceOnlyLinesLastAsLongAsTheGameRecord)
{
    spendTutorial();
    for (const std::string& id : SpeechManager::ONCE_PER_LEVEL) {
        SCOPED_TRACE(id);
        queue().sayById(id, boss);
        EXPECT_TRUE(queue().isSaying(id));
        queue().stop(id);
        queue().sayById(id, boss);
        EXPECT_FALSE(queue().isSaying(id)); // silenced in the same level
    }
    // The next level (a fresh queue, the same record): still silenced.
    SpeechManager::instance()->destroy();
    queue().sayById("overBudget", boss);
    EXPECT_FALSE(queue().isSaying("overBudget"));
    // Other lines may be said again and again.
    queue().sayById("pipeOnPeople", boss);
    queue().stop("pipeOnPeople");
    queue().sayById("pipeOnPeople", boss);
    EXPECT_TRUE(queue().isSaying("pipeOnPeople"));
    // A new record (new game, level select, restart) lets them be said again.
    SessionInfo::instance()->destroy();
    queue().sayById("overBudget", boss);
    EXPECT_TRUE(queue().isSaying("overBudget"));
}

TEST_F(SpeechQueue, TutorialShowingsAreSpacedAndSaved)
{
    // The first listed line of a level is a tutorial at once (the gap counts from -100000).
    queue().sayById("01", boss);
    ASSERT_EQ(queue().lines().size(), 1u);
    EXPECT_TRUE(queue().lines()[0]->isTutorial);
    EXPECT_EQ(queue().lines()[0]->getText(), "Connect the pipeline and stay on budget! (Pop bubble to continue)");

    struct Row {
        std::int64_t after; // ms since the row before
        const char* id;
        bool tutorial;
        bool stopAtOnce;
    };
    const Row rows[] = {
        {5000, "pipeOnWater", false, false},     // 5000 after the last tutorial
        {5000, "pipeOnBuildings", false, false}, // exactly 10000 after
        {33, "pipePreview", true, true},         // more than 10000 after; never shown
        {10001, "pipeOnWater", true, false},     // 10001 after
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        level.advance(row.after);
        queue().sayById(row.id, boss);
        EXPECT_EQ(queue().lines().back()->isTutorial, row.tutorial);
        if (row.stopAtOnce) {
            queue().stop(row.id);
        }
    }
    EXPECT_EQ(level.now(), 20034);
    EXPECT_EQ(std::count(boss->heard.begin(), boss->heard.end(), "say pipePreview"), 0);

    // Consumed when asked for, shown or not, and saved at once; an ordinary showing stays listed.
    const std::vector<std::string> list = queue().tutorialList();
    for (const char* consumed : {"01", "pipePreview", "pipeOnWater"}) {
        EXPECT_EQ(std::count(list.begin(), list.end(), consumed), 0) << consumed;
    }
    EXPECT_EQ(std::count(list.begin(), list.end(), "pipeOnBuildings"), 1);
    EXPECT_EQ(list.size(), SpeechManager::defaultTutorialMessages().size() - 3);

    // A new queue reads what was saved; an ordinary "01" has no suffix.
    SpeechManager::instance()->destroy();
    EXPECT_EQ(queue().tutorialList(), list);
    queue().sayById("01", boss);
    EXPECT_FALSE(queue().lines().back()->isTutorial);
    EXPECT_EQ(queue().lines().back()->getText(), "Connect the pipeline and stay on budget!");

    // Clearing the saved data brings every tutorial back.
    SavedData(SavedSettings::SAVE_NAME).clearAllData();
    SpeechManager::instance()->destroy();
    EXPECT_EQ(queue().tutorialList(), SpeechManager::defaultTutorialMessages());
}

TEST_F(SpeechQueue, AnEmptiedTutorialListShowsNoTutorial)
{
    SavedData(SavedSettings::SAVE_NAME).setData(SavedSettings::TUTORIAL_MESSAGES, "");
    queue().sayById("01", boss);
    EXPECT_FALSE(queue().lines().back()->isTutorial);
}

TEST_F(SpeechQueue, ATutorialLineClearsTheHudSelectionButMakesNoHud)
{
    queue().sayById("01", boss);
    EXPECT_TRUE(queue().lines().back()->isTutorial);
    EXPECT_EQ(HudSpeaker::instanceIfAny(), nullptr);

    struct Hud : IHudSpeaker {
        int cleared = 0;
        std::vector<std::string> said;
        void say(const std::shared_ptr<SpeechInstance>& line) override { said.push_back(line->getHTMLText()); }
        void removeSpeechBubble(platform::Event*) override { said.emplace_back("remove"); }
        void clearSelected() override { ++cleared; }
    };
    auto hud = std::make_shared<Hud>();
    HudSpeaker::instance()->attach(hud);
    level.advance(10001);
    queue().sayById("02", farmer);
    EXPECT_TRUE(queue().lines().back()->isTutorial);
    EXPECT_EQ(hud->cleared, 1);

    // Lines for the HUD go through its stand-in, with the counter in HTML.
    queue().sayById("leakCounter", HudSpeaker::instance());
    level.frame();
    EXPECT_EQ(hud->said, (Lines{"FATAL LEAK IN: <font color='#A6452E'>4</font>"}));
}

TEST_F(SpeechQueue, CounterLinesCountDownTheSecondsLeft)
{
    spendTutorial();
    GameSettings::flowStartDelay = 10000; // whatever its configured 30 seconds
    queue().sayById("flowStartCounter", boss);
    const auto line = queue().lines().back();
    EXPECT_TRUE(line->hasCounter());
    EXPECT_EQ(line->removeAt() - line->startedAt(), 10000);
    EXPECT_EQ(line->getText(), "Gas in: 10");
    level.advance(33);
    EXPECT_EQ(line->getText(), "Gas in: 9");
    std::vector<std::string> shown;
    for (int i = 0; i < 9; ++i) {
        level.advance(1000);
        shown.push_back(line->getText());
    }
    EXPECT_EQ(shown, (Lines{"Gas in: 8", "Gas in: 7", "Gas in: 6", "Gas in: 5", "Gas in: 4", "Gas in: 3",
                            "Gas in: 2", "Gas in: 1", "Gas in: 0"}));
    EXPECT_TRUE(queue().isSaying("flowStartCounter"));
    level.advance(967);
    EXPECT_FALSE(queue().isSaying("flowStartCounter"));
    // Past its end a line never shows a negative number.
    level.advance(2000);
    EXPECT_EQ(line->secondsLeft(), 0);

    queue().sayById("leakCounter", boss);
    EXPECT_EQ(queue().lines().back()->removeAt() - level.now(), 5000);
    EXPECT_EQ(queue().lines().back()->getHTMLText(), "FATAL LEAK IN: <font color='#A6452E'>5</font>");
}

TEST_F(SpeechQueue, Substitutions)
{
    spendTutorial();
    struct Row {
        const char* id;
        Lines searchFor;
        Lines replaceWith;
        const char* text;
    };
    const Row rows[] = {
        {"pipeNearBarn", {"work", "us"}, {"play", "them"}, "Give them room to play!"},
        {"pipeNearBarn", {"o"}, {"oo"}, "Give us roooom too woork!"},
        {"pipeNearBarn", {"", "us"}, {"x", "me"}, "Give me room to work!"}, // an empty search text is passed over
        {"pipeNearBarn", {"us", "room"}, {"me"}, "Give me room to work!"},   // an unpaired one too
        {"leakCounter", {"FATAL"}, {"SMALL"}, "SMALL LEAK IN: 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        queue().sayById(row.id, boss, row.searchFor, row.replaceWith);
        EXPECT_EQ(queue().lines().back()->getText(), row.text);
    }
}

} // namespace
} // namespace zozizav
