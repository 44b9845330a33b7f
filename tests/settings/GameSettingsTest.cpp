/*
 * Checks the rules in GameSettings that depend on the device or on the level's name. Levels are
 * matched by exact name, so "1" is a different name from "01". The budget is returned, while fill
 * speed and countdown are written to static fields of GameSettings and PipeSounds; tests that call
 * those setters use the PerLevel fixture, which puts the fields back. Two of the rules also trace
 * a line when they change a value.
 */
#include "settings/GameSettings.hpp"
#include "gameaudio/PipeSounds.hpp"

#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

namespace zozizav {
namespace {

TEST(GameSettings, DeviceFromTheSystemDescription)
{
    // A model counts only after "iPhone OS" and a version, and the phrase itself does not yield
    // iPhone, as "iPhone OS 6.1" shows. Where two list entries fit, the earlier one wins:
    // iPhone1,1 and iPhone1,2 both contain iPhone1, yet the first gets its own longer entry.
    const std::pair<const char*, const char*> cases[] = {
        {"iPhone OS 6.0 iPhone5,2", "iPhone"},
        {"iPhone OS 4.2 iPhone1,2", "iPhone1"},
        {"iPhone OS 3.0 iPhone1,1", "iPhone1,1"},
        {"iPhone OS 5.0 iPod4,1", "iPod4,1"},
        {"iPhone OS 6.0 iPod5,1", "iPod"},
        {"iPhone OS 6.1 iPad3,4", "iPad3"},
        {"iPhone OS 6.1 iPad4,1", "iPad"},
        {"iPhone OS 5.1 iPad2,1", "iPad2"},
        {"iPhone OS 9.0 iPhone10,3", "iPhone1"}, // substring match in list order
        {"iPhone OS 6.1 Watch1,1", "unknown"},
        {"iPhone OS 6.1", "unknown"},
        {"iPhoneOS 6.1 iPad2,1", "unknown"},
        {"Linux 6.1.0-18-amd64", "unknown"},
        {"Linux", "unknown"},
        {"", "unknown"},
        {"Android 4.4 iPad2,1", "unknown"},
    };
    for (const auto& [description, device] : cases) {
        EXPECT_EQ(GameSettings::getDevice(description), device) << description;
    }
    EXPECT_TRUE(GameSettings::isLowEndDevice(GameSettings::getDevice("iPhone OS 9.0 iPhone10,3")));
    EXPECT_TRUE(GameSettings::isLowEndDevice("iPod"));
    EXPECT_FALSE(GameSettings::isLowEndDevice("iPhone"));
    EXPECT_FALSE(GameSettings::isLowEndDevice("iPad3"));
    EXPECT_FALSE(GameSettings::isLowEndDevice(GameSettings::getDevice("Linux 6.1.0")));
    EXPECT_EQ(GameSettings::LOW_END_DEVICES.size(), 8u);
}

class PerLevel : public ::testing::Test {
protected:
    void TearDown() override
    {
        GameSettings::pipeCost = 100;
        GameSettings::flowStartDelay = 30000;
        PipeSounds::COUNTER_START.clear();
        PipeSounds::COUNTER_HALF_WARNING.clear();
        // NaN equals no number, so a test that checks the multiplier without setting it fails.
        GameSettings::fillSpeedMultiplier = std::nan("");
    }
};

TEST_F(PerLevel, TheTwentyFourLevels)
{
    struct Row {
        const char* name;
        int budgetFactor;
        double fillSpeed;
        int seconds;
    };
    // Each budget is the factor times the pipe cost of 100, as in 28 * 100 = 2800 for level 14.
    const Row rows[] = {
        {"01", 3, 0.4, 30},   {"02", 11, 0.4, 30},  {"03", 8, 0.4, 30},   {"04", 17, 0.4, 30},
        {"05", 14, 0.4, 30},  {"06", 12, 0.4, 30},  {"07", 11, 0.4, 30},  {"08", 11, 0.4, 10},
        {"09", 18, 0.48, 20}, {"10", 16, 0.48, 20}, {"11", 18, 0.48, 20}, {"12", 17, 0.48, 20},
        {"13", 14, 0.48, 20}, {"14", 28, 0.84, 10}, {"15", 23, 0.58, 20}, {"16", 14, 0.74, 10},
        {"17", 17, 0.7, 20},  {"18", 22, 0.66, 20}, {"19", 21, 0.66, 20}, {"20", 20, 0.66, 20},
        {"21", 16, 0.58, 10}, {"22", 20, 0.58, 10}, {"23", 23, 0.68, 10}, {"24", 28, 0.6, 10},
    };
    // Start and half-way sounds follow from the seconds: a 30-second countdown starts with
    // 30Seconds and warns with 15Seconds.
    const std::map<int, std::pair<std::string, std::string>> sounds = {
        {30, {"30Seconds", "15Seconds"}}, {20, {"20Seconds", "10Seconds"}}, {10, {"10Seconds", "5Seconds"}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // 777 is the fallback for unknown names and must not come back here.
        EXPECT_DOUBLE_EQ(GameSettings::setBudgetForLevel(row.name, 777), 100.0 * row.budgetFactor);
        GameSettings::setFlowSpeedForLevel(row.name);
        EXPECT_DOUBLE_EQ(GameSettings::fillSpeedMultiplier, row.fillSpeed);
        GameSettings::setCountdownTime(row.name);
        EXPECT_EQ(GameSettings::flowStartDelay, row.seconds * 1000);
        EXPECT_EQ(PipeSounds::COUNTER_START, sounds.at(row.seconds).first);
        EXPECT_EQ(PipeSounds::COUNTER_HALF_WARNING, sounds.at(row.seconds).second);
    }
}

TEST_F(PerLevel, OtherNamesTakeTheDefaults)
{
    // Loads the 10- and 5-second sounds first, so that the checks below can tell untouched sounds
    // from cleared ones.
    GameSettings::setCountdownTime("08");
    for (const char* name : {"25", "1", "001", "", "Level 01"}) {
        SCOPED_TRACE(name);
        EXPECT_DOUBLE_EQ(GameSettings::setBudgetForLevel(name, 1234.5), 1234.5);
        GameSettings::setFlowSpeedForLevel(name);
        EXPECT_DOUBLE_EQ(GameSettings::fillSpeedMultiplier, 0.2);
        // A value no level above uses, so the 30000 below must have been written by this very
        // call.
        GameSettings::flowStartDelay = 1;
        GameSettings::setCountdownTime(name);
        EXPECT_EQ(GameSettings::flowStartDelay, 30000);
        // The sounds of the level before stay.
        EXPECT_EQ(PipeSounds::COUNTER_START, "10Seconds");
        EXPECT_EQ(PipeSounds::COUNTER_HALF_WARNING, "5Seconds");
    }
}

TEST_F(PerLevel, BudgetReadsThePipeCostAtTheCall)
{
    // Half the usual cost halves the budget, 3 * 50 = 150; a result of 0 would mean that the
    // fallback was taken.
    GameSettings::pipeCost = 50;
    EXPECT_DOUBLE_EQ(GameSettings::setBudgetForLevel("01", 0), 150);
    EXPECT_DOUBLE_EQ(GameSettings::setBudgetForLevel("14", 0), 1400);
}

TEST(GameSettings, LevelRules)
{
    EXPECT_EQ(GameSettings::blockResevoirsOnLevels(),
              (std::vector<std::string>{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"}));
    for (const char* name : {"01", "10", "12", "24", "011", " 11"}) {
        EXPECT_FALSE(GameSettings::hackResevoirIntoQueue(name)) << name;
    }
    EXPECT_TRUE(GameSettings::hackResevoirIntoQueue("11"));

    platform::TraceCapture trace;
    // Level 13 turns a true into false and traces it; a false passes unchanged and leaves no line.
    EXPECT_FALSE(GameSettings::hackWindEffect("13", true));
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"13 Hacking wind effect to: false"}));
    EXPECT_FALSE(GameSettings::hackWindEffect("13", false));
    EXPECT_TRUE(GameSettings::hackWindEffect("12", true));
    EXPECT_FALSE(GameSettings::hackWindEffect("12", false));
    EXPECT_EQ(trace.lines().size(), 1u);
}

TEST(GameSettings, SpeechRules)
{
    EXPECT_EQ(GameSettings::hackSpeechForLevelStart("17"), "pipeOnRoad");
    for (const char* name : {"01", "16", "18", "017", ""}) {
        EXPECT_EQ(GameSettings::hackSpeechForLevelStart(name), "") << name;
    }

    platform::TraceCapture trace;
    // Both conditions are needed: level 01 alone or the flag alone gives the text back as it is,
    // with no trace.
    EXPECT_EQ(GameSettings::hackSpeechInstanceForTutorial("01", false, "Go!"), "Go!");
    EXPECT_EQ(GameSettings::hackSpeechInstanceForTutorial("02", true, "Go!"), "Go!");
    EXPECT_TRUE(trace.lines().empty());
    EXPECT_EQ(GameSettings::hackSpeechInstanceForTutorial("01", true, "Go!"), "Go! (Pop bubble to continue)");
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{"01 Hacking speech to: Go! (Pop bubble to continue)"}));
}

} // namespace
} // namespace zozizav
