/*
 * Pins the keys under which settings and scores are saved, and the life of the shared SessionInfo
 * record. instance() gives the same record until that record is destroyed, then a blank one;
 * nothing is carried over by itself. Code that restarts a level must read what it wants to keep
 * before destroy().
 */
#include "settings/SavedSettings.hpp"
#include "settings/SessionInfo.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

TEST(SavedSettings, KeysUseTheLevelIndex)
{
    EXPECT_EQ(SavedSettings::SAVE_NAME, "Zozizav");
    EXPECT_EQ(SavedSettings::MUTE_MUSIC, "muteMusic");
    EXPECT_EQ(SavedSettings::MUTE_SFX, "muteSFX");
    EXPECT_EQ(SavedSettings::HIGHEST_UNLOCKED_LEVEL, "HighestUnlockedLevel");
    EXPECT_EQ(SavedSettings::TUTORIAL_MESSAGES, "tutorialMessages");
    // Indices count from 0 and go in without padding; a changed key would no longer find what is
    // stored under the old one.
    EXPECT_EQ(SavedSettings::getSaveNameForLevelPlayed(0), "level0Played");
    EXPECT_EQ(SavedSettings::getSaveNameForLevelPass(3), "level3Passed");
    EXPECT_EQ(SavedSettings::getSaveNameForFarmerScore(23), "level23FarmerScore");
    EXPECT_EQ(SavedSettings::getSaveNameForBossScore(10), "level10BossScore");
}

TEST(SessionInfoTest, ReplacedOnlyByTheCurrentRecord)
{
    auto first = SessionInfo::instance();
    EXPECT_EQ(SessionInfo::instance(), first);
    first->levelIndex = 7;
    first->budget = 900;
    first->ignoreMessage("overBudget");
    // A repeated message is not stored a second time.
    first->ignoreMessage("overBudget");
    first->ignoreMessage("pipeOnRoad");
    EXPECT_EQ(first->ignoredMessages, (std::vector<std::string>{"overBudget", "pipeOnRoad"}));

    // A restart keeps only the level index.
    const int index = SessionInfo::instance()->levelIndex;
    SessionInfo::instance()->destroy();
    auto fresh = SessionInfo::instance();
    EXPECT_NE(fresh, first);
    fresh->levelIndex = index;
    EXPECT_EQ(fresh->levelIndex, 7);
    EXPECT_EQ(fresh->budget, 0);
    EXPECT_TRUE(fresh->ignoredMessages.empty());
    EXPECT_TRUE(fresh->summaryScreenMode.empty());
    EXPECT_FALSE(fresh->dumpTruckWasEnabledOnPreviousLevel);

    // The old record is no longer current: destroying it leaves the fresh one.
    first->destroy();
    EXPECT_EQ(SessionInfo::instance(), fresh);
    // Leaves no used record behind for a later test.
    fresh->destroy();
}

} // namespace
} // namespace zozizav
