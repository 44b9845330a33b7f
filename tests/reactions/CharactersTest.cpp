// The farmer and the boss on the play screen: threat, gauge and needle, the
// money readout and pile, moods and their transitions, and the speech bubble
// with its tutorial pause.
#include "reactions/ReactionKit.hpp"

#include "reactions/HudSpeaker.hpp"
#include "reactions/MoneyPile.hpp"
#include "reactions/SpeechBubbleAnimations.hpp"
#include "reactions/Speakers.hpp"
#include "reactions/TutorialBlackOut.hpp"
#include "reactions/TutorialCursor.hpp"
#include "settings/SessionInfo.hpp"
#include "ui/PipeText.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace zozizav {
namespace {

using Lines = std::vector<std::string>;

class Characters : public ::testing::Test {
protected:
    reactionkit::Level level;

    [[nodiscard]] std::vector<std::string>& sounds() const { return level.board.sounds->played; }
    [[nodiscard]] long count(const std::string& sound) const
    {
        return std::count(sounds().begin(), sounds().end(), sound);
    }
    static void setMoney(int budget, int bonus = 0)
    {
        SessionInfo::instance()->budget = budget;
        SessionInfo::instance()->quickCompleteBonus = bonus;
    }
    /// The mood clips shown over `n` frames, each change once.
    [[nodiscard]] Lines moods(const SpeakingCharacter& character, int n)
    {
        Lines seen;
        for (int i = 0; i < n; ++i) {
            level.frame();
            const std::string now = character.getAnimationState();
            if (seen.empty() || seen.back() != now) {
                seen.push_back(now);
            }
        }
        return seen;
    }
};

TEST_F(Characters, EveryRiseOfTheThreatGruntsAndTurnsTheNeedle)
{
    level.showCharacters();
    auto farmer = Farmer::instance();
    struct Row {
        int from;
        const char* grunt;
        int kept;
        int mood;
        double needle;
    };
    const Row rows[] = {
        {0, "farmerGrunt0", 1, 0, -27}, {1, "farmerGrunt0", 2, 1, -9}, {2, "farmerGrunt1", 3, 2, 9},
        {3, "farmerGrunt1", 4, 3, 27},  {4, "farmerGrunt2", 5, 4, 45}, {5, "farmerGrunt3", 5, 4, 45},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.from);
        farmer->setThreat(row.from);
        sounds().clear();
        farmer->setThreat(farmer->threat() + 1);
        EXPECT_EQ(sounds(), (Lines{row.grunt}));
        EXPECT_EQ(farmer->threat(), row.kept);
        EXPECT_EQ(farmer->getThreatAnimationIndex(), row.mood);
        EXPECT_EQ(farmer->getThreatAnimation(), FarmerAnimations::THREAT_ORDER[std::size_t(row.mood)]);
        level.frame();
        EXPECT_DOUBLE_EQ(farmer->needlePivot()->rotation(), row.needle);
    }
    // Lowering is no offence, and below 0 there is nothing to show.
    sounds().clear();
    farmer->setThreat(2);
    farmer->setThreat(-3);
    EXPECT_TRUE(sounds().empty());
    EXPECT_EQ(farmer->threat(), 0);
    EXPECT_EQ(farmer->getThreatAnimationIndex(), 0);
}

TEST_F(Characters, AShakeLastsThirtyFramesAndEndsAtRest)
{
    auto farmer = Farmer::instance();
    // Before the farmer is on the stage a rise grunts but has no gauge to shake.
    farmer->setThreat(1);
    EXPECT_EQ(count("farmerGrunt0"), 1);
    EXPECT_EQ(farmer->shakeCounter(), 0);
    level.showCharacters();
    EXPECT_EQ(farmer->threat(), 0); // on the stage he starts calm

    const platform::Point meterRest{farmer->meter()->x(), farmer->meter()->y()};
    const platform::Point pivotRest{farmer->needlePivot()->x(), farmer->needlePivot()->y()};
    farmer->setThreat(1);
    int jittered = 0;
    for (int i = 0; i < 40; ++i) {
        if (i == 10) {
            farmer->setThreat(2); // a rise while it shakes grunts but does not lengthen the shake
        }
        level.frame();
        const double dx = farmer->meter()->x() - meterRest.x;
        const double dy = farmer->meter()->y() - meterRest.y;
        EXPECT_LE(std::abs(dx), 4);
        EXPECT_LE(std::abs(dy), 4);
        // The gauge and the needle's pivot move together.
        EXPECT_DOUBLE_EQ(farmer->needlePivot()->x() - pivotRest.x, dx);
        EXPECT_DOUBLE_EQ(farmer->needlePivot()->y() - pivotRest.y, dy);
        if (i >= 30) {
            EXPECT_EQ(dx, 0) << i;
            EXPECT_EQ(dy, 0) << i;
        } else if (dx != 0 || dy != 0) {
            ++jittered;
        }
    }
    EXPECT_GT(jittered, 10);
    EXPECT_EQ(count("farmerGrunt0"), 3);
}

TEST_F(Characters, MoodsTurnThroughTheirTransitionClips)
{
    level.showCharacters();
    auto farmer = Farmer::instance();
    EXPECT_EQ(moods(*farmer, 3), (Lines{"farmerneutral00"}));
    farmer->setThreat(2);
    EXPECT_EQ(moods(*farmer, 12), (Lines{"farmerneutral00out", "farmerangry01in", "farmerangry01"}));

    // A new target during an in-clip is entered directly.
    farmer->setThreat(1);
    EXPECT_EQ(moods(*farmer, 4), (Lines{"farmerangry01out", "farmerneutral00in"}));
    farmer->setThreat(3);
    EXPECT_EQ(moods(*farmer, 8), (Lines{"farmerneutral00in", "farmerangry02"}));
}

TEST_F(Characters, AMissingClipGivesWayToTheMoodInsteadOfRetrying)
{
    AnimationCollection::resetInstance();
    reactionkit::addCharacterClips({"farmerangry01in", "farmerangry02"});
    level.showCharacters();
    auto farmer = Farmer::instance();
    farmer->setThreat(2);
    EXPECT_EQ(moods(*farmer, 10), (Lines{"farmerneutral00out", "", "farmerangry01"}));
    // A mood that is missing altogether shows nothing and is not asked for every frame.
    farmer->setThreat(3);
    EXPECT_EQ(moods(*farmer, 20), (Lines{"farmerangry01out", "farmerangry02in", ""}));
    farmer->setThreat(4);
    EXPECT_EQ(moods(*farmer, 10), (Lines{"farmerangry03in", "farmerangry03"}));
}

TEST_F(Characters, TheBossFollowsTheMoneyBelowZero)
{
    struct Row {
        int budget;
        int bonus;
        int mood;
    };
    const Row rows[] = {{500, 0, 0},   {-49, 0, 0},  {-50, 0, 1},   {-149, 0, 1}, {-150, 0, 2},
                        {-249, 0, 2},  {-250, 0, 3}, {-349, 0, 3},  {-350, 0, 4}, {-1000, 0, 4},
                        {-100, 50, 1}, {0, -350, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.budget);
        setMoney(row.budget, row.bonus);
        EXPECT_EQ(Boss::getThreatAnimationIndex(), row.mood);
        EXPECT_EQ(Boss::getThreatAnimation(), BossAnimations::THREAT_ORDER[std::size_t(row.mood)]);
    }
}

TEST_F(Characters, TheReadoutAndThePileShowTheMoney)
{
    level.showCharacters();
    auto boss = Boss::instance();
    struct Row {
        int budget;
        int bonus;
        const char* html;
        std::vector<platform::Point> bundles;
    };
    const Row rows[] = {
        {0, 0, "<font color='#FF0000'>$0K</font>", {}},
        {99, 0, "<font color='#000000'>$99K</font>", {}},
        {200, 50, "<font color='#000000'>$250K</font>", {{5, 0}, {34, 0}}},
        {-250, 0, "<font color='#FF0000'>$-250K</font>", {}},
        {900, 0, "<font color='#000000'>$900K</font>",
         {{5, 0}, {34, 0}, {63, 0}, {92, 0}, {5, -15}, {34, -15}, {63, -15}, {92, -15}, {5, -30}}},
        {150, 0, "<font color='#000000'>$150K</font>", {{5, 0}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.html);
        setMoney(row.budget, row.bonus);
        level.frame();
        EXPECT_EQ(boss->budgetDisplay()->htmlText(), row.html);
        const auto& stacks = boss->stacks()->stacks();
        ASSERT_EQ(stacks.size(), row.bundles.size());
        for (std::size_t i = 0; i < stacks.size(); ++i) {
            EXPECT_EQ(stacks[i]->x(), row.bundles[i].x) << i;
            EXPECT_EQ(stacks[i]->y(), row.bundles[i].y) << i;
            EXPECT_EQ(boss->stacks()->getChildIndex(stacks[i].get()), int(i)); // later bundles in front
            EXPECT_EQ(stacks[i]->frame(), 0);
        }
    }
    // With no pipe cost there is no count of pipes to show.
    GameSettings::pipeCost = 0;
    level.frame();
    EXPECT_TRUE(boss->stacks()->stacks().empty());
}

TEST_F(Characters, TheBubbleFormsOncePerLineAndShowsItsTextWhenFormed)
{
    level.showCharacters();
    auto farmer = Farmer::instance();
    auto& queue = *SpeechManager::instance();
    queue.sayById("pipeNearBarn", farmer); // a tutorial showing: the first listed line of the level
    queue.stop("pipeNearBarn");
    sounds().clear();

    queue.sayById("pipeOnWheat", farmer);
    const auto& bubble = *farmer->speechBubble();
    for (int i = 0; i < 9; ++i) {
        level.frame();
        EXPECT_EQ(bubble.animation(), SpeechBubbleAnimations::IN);
        EXPECT_EQ(bubble.frame(), i) << "one forming clip from its first frame";
        EXPECT_FALSE(farmer->speechText()->visible()) << i;
    }
    level.frames(5);
    EXPECT_TRUE(farmer->speechText()->visible());
    EXPECT_EQ(farmer->speechText()->text(), "Taking bread out of my family's mouths.");
    EXPECT_EQ(count("speechBubbleForms"), 1);
    EXPECT_EQ(bubble.x(), 115);
    EXPECT_EQ(bubble.scaleX(), 1);

    // Another line for the same speaker: the sound again, and the bubble forms anew.
    queue.sayById("pipeNearKids", farmer);
    level.frame();
    EXPECT_EQ(count("speechBubbleForms"), 2);
    EXPECT_EQ(bubble.frame(), 0);
    level.frame();
    EXPECT_FALSE(farmer->speechText()->visible());

    // A counter line forms once, silently, and then only its digits change.
    auto boss = Boss::instance();
    queue.sayById("leakCounter", boss);
    level.frames(40);
    EXPECT_EQ(count("speechBubbleForms"), 2);
    EXPECT_EQ(boss->speechText()->text(), "FATAL LEAK IN: 3");
    EXPECT_TRUE(boss->speechText()->visible());
    EXPECT_EQ(boss->speechBubble()->scaleX(), -1); // the boss's bubble is mirrored

    // When its line ends the bubble pops with its sound.
    level.advance(7000);
    EXPECT_EQ(boss->speechBubble()->animation(), SpeechBubbleAnimations::OUT);
    EXPECT_EQ(boss->speechText()->text(), "");
    EXPECT_EQ(count("popSpeechBubble"), 2); // the boss's, and the farmer's at 7000 ms
}

TEST_F(Characters, ABubbleLeftWithoutItsLineGoesAfterTenSeconds)
{
    level.showCharacters();
    auto farmer = Farmer::instance();
    // The first seconds of a level: no line said yet, nothing to remove.
    level.advance(12000);
    EXPECT_EQ(count("popSpeechBubble"), 0);

    auto line = std::make_shared<SpeechInstance>();
    line->id = "pipeOnWheat";
    line->init();
    const std::int64_t saidAt = level.now();
    farmer->say(line); // said once, then never again
    level.frames(11);
    EXPECT_TRUE(farmer->speechText()->visible());
    level.advance(saidAt + 10000 - level.now());
    EXPECT_EQ(count("popSpeechBubble"), 0);
    level.advance(33);
    EXPECT_EQ(count("popSpeechBubble"), 1);

    // A tutorial bubble never goes by time: once formed it holds the game.
    auto tutorial = std::make_shared<SpeechInstance>();
    tutorial->id = "pipeOnWheat";
    tutorial->isTutorial = true;
    tutorial->init();
    farmer->say(tutorial);
    level.frames(11);
    ASSERT_TRUE(level.paused());
    level.advance(20000);
    EXPECT_TRUE(level.paused());
    EXPECT_EQ(count("popSpeechBubble"), 1);
}

TEST_F(Characters, ATutorialLinePausesAndDimsUntilOnePress)
{
    level.showCharacters();
    auto boss = Boss::instance();
    auto cursor = TutorialCursor::instance();
    Lines cursorCalls;
    cursor->focusOn = [&](const std::shared_ptr<platform::DisplayObject>& target, int frames) {
        cursorCalls.push_back(std::string(target == boss->speechText() ? "text" : "other") + " " +
                              std::to_string(frames));
    };
    cursor->release = [&] { cursorCalls.emplace_back("release"); };

    SpeechManager::instance()->sayById("01", boss);
    level.frame();
    EXPECT_EQ(boss->speechBubble()->scaleX(), -2);
    EXPECT_EQ(boss->speechBubble()->y(), -175);
    EXPECT_EQ(boss->speechText()->scaleX(), 2);
    EXPECT_EQ(boss->speechText()->text(), "Connect the pipeline and stay on budget! (Pop bubble to continue)");
    EXPECT_EQ(cursorCalls.front(), "text 36");
    EXPECT_FALSE(level.paused());
    level.frames(9);
    ASSERT_TRUE(level.paused());
    auto blackOut = TutorialBlackOut::instanceIfAny();
    ASSERT_TRUE(blackOut);
    EXPECT_EQ(blackOut->parent(), level.board.state);
    EXPECT_EQ(level.board.state->layers().countOf(Depths::TUTORIAL_BLACKOUT), 1);
    // The characters stand above the blackout.
    EXPECT_GT(level.board.state->getChildIndex(boss.get()), level.board.state->getChildIndex(blackOut.get()));

    // Nothing moves while paused; the line's time stands still.
    const std::int64_t clock = level.now();
    level.frames(60);
    EXPECT_EQ(level.now(), clock);
    EXPECT_TRUE(SpeechManager::instance()->isSaying("01"));

    // One press on the bubble (through the blackout) pops it, resumes and ends the line.
    sounds().clear();
    const auto centre = boss->speechBubble()->localToGlobal({76, 96});
    level.board.host.pointerDown(centre.x, centre.y);
    level.board.host.step(1);
    EXPECT_FALSE(level.paused());
    EXPECT_EQ(blackOut->parent(), nullptr);
    EXPECT_EQ(cursorCalls.back(), "release");
    EXPECT_EQ(sounds(), (Lines{"popSpeechBubble"}));
    EXPECT_FALSE(SpeechManager::instance()->isSaying("01"));
    // A second press reaches a popping bubble: nothing.
    level.board.host.pointerDown(centre.x, centre.y);
    level.frame();
    EXPECT_EQ(sounds(), (Lines{"popSpeechBubble"}));
}

TEST_F(Characters, APressWhileTheBubbleFormsPopsItToo)
{
    level.showCharacters();
    auto farmer = Farmer::instance();
    SpeechManager::instance()->sayById("02", farmer);
    SpeechManager::instance()->sayById("pipeOnWheat", farmer); // lower, comes back afterwards
    level.frames(3);
    ASSERT_TRUE(SpeechManager::instance()->lines().front()->isTutorial);
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN, true, 0, 0);
    farmer->speechText()->dispatchEvent(press); // as the joystick cursor sends it
    EXPECT_FALSE(level.paused());
    EXPECT_EQ(count("popSpeechBubble"), 1);
    level.frame();
    EXPECT_EQ(farmer->speechText()->text(), "Taking bread out of my family's mouths.");
    EXPECT_EQ(farmer->speechBubble()->scaleX(), 1);
}

TEST_F(Characters, SpeakingMakesNoLevelObjectAndTeardownTellsNoOne)
{
    // Before the play state puts them on the screen, lines for them show nothing.
    SpeechManager::instance()->sayById("01", Boss::instance());
    SpeechManager::instance()->sayById("leakCounter", Speakers::of(IPlayScreen::Speaker::Hud));
    level.frames(3);
    EXPECT_EQ(Boss::instance()->getAnimationState(), "");
    EXPECT_FALSE(level.paused());
    EXPECT_EQ(TutorialCursor::instanceIfAny(), nullptr);
    EXPECT_EQ(Farmer::instanceIfAny(), nullptr);

    level.showCharacters();
    level.frames(3);
    auto farmer = Farmer::instance();
    farmer->destroy();
    EXPECT_EQ(Farmer::instanceIfAny(), nullptr);
    EXPECT_EQ(farmer->parent(), nullptr);
    EXPECT_NE(Farmer::instance(), farmer);

    sounds().clear();
    Scopes::end(Scope::Level);
    EXPECT_EQ(SpeechManager::instanceIfAny(), nullptr);
    EXPECT_EQ(Boss::instanceIfAny(), nullptr);
    EXPECT_EQ(HudSpeaker::instanceIfAny(), nullptr);
    EXPECT_TRUE(sounds().empty());
}

TEST(StarFaces, TheFaceForAScore)
{
    struct Row {
        int score;
        std::string farmer;
        std::string boss;
    };
    const Row rows[] = {{0, "farmerangry04", "repangry04"}, {1, "farmerangry04", "repangry04"},
                        {2, "farmerangry02", "repangry02"}, {3, "farmerneutral00", "repneutral00"},
                        {4, "", ""},                        {-1, "", ""}};
    for (const Row& row : rows) {
        EXPECT_EQ(FarmerAnimations::getStartForScore(row.score), row.farmer) << row.score;
        EXPECT_EQ(BossAnimations::getStartForScore(row.score), row.boss) << row.score;
    }
}

} // namespace
} // namespace zozizav
