/*
 * Answers per-level questions from one constant table and a few rules tied to single names, and
 * works out the device from a system description. The setters for flow speed and countdown write
 * shared static settings, so they must run again for each level or the previous level's values
 * remain. The budget is returned instead of stored, and the caller has to keep it.
 */
#include "settings/GameSettings.hpp"

#include "platform/system/Trace.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace zozizav {

namespace {

// One row feeds three separate settings: the budget factor is multiplied by pipeCost, the fill
// speed is used as it stands, and the countdown is in whole seconds.
struct LevelRow {
    std::string_view name;
    int budgetFactor;
    double fillSpeed;
    int countdownSeconds;
};

constexpr std::array<LevelRow, 24> LEVELS = {{
    {"01", 3, 0.4, 30},   {"02", 11, 0.4, 30},  {"03", 8, 0.4, 30},   {"04", 17, 0.4, 30},
    {"05", 14, 0.4, 30},  {"06", 12, 0.4, 30},  {"07", 11, 0.4, 30},  {"08", 11, 0.4, 10},
    {"09", 18, 0.48, 20}, {"10", 16, 0.48, 20}, {"11", 18, 0.48, 20}, {"12", 17, 0.48, 20},
    {"13", 14, 0.48, 20}, {"14", 28, 0.84, 10}, {"15", 23, 0.58, 20}, {"16", 14, 0.74, 10},
    {"17", 17, 0.7, 20},  {"18", 22, 0.66, 20}, {"19", 21, 0.66, 20}, {"20", 20, 0.66, 20},
    {"21", 16, 0.58, 10}, {"22", 20, 0.58, 10}, {"23", 23, 0.68, 10}, {"24", 28, 0.6, 10},
}};

constexpr double DEFAULT_FILL_SPEED = 0.2;
constexpr std::int32_t DEFAULT_COUNTDOWN = 30000;

const LevelRow* findLevel(const std::string& name)
{
    const auto it = std::find_if(LEVELS.begin(), LEVELS.end(), [&](const LevelRow& r) { return r.name == name; });
    // The pointer leads into the constant table, so it stays valid after the call; null tells
    // callers to use their default.
    return it == LEVELS.end() ? nullptr : &*it;
}

// The order in which model words are matched; the first substring wins.
const std::vector<std::string>& iosDevices()
{
    using G = GameSettings;
    // Within a family the longer or more specific words must come before the general one.
    // "iPhone3,1" passes over the entries for 1 and 2 and stops at "iPhone3"; with plain "iPhone"
    // first, every phone would match that.
    static const std::vector<std::string> devices = {
        G::IPHONE_1G, G::IPHONE_3G, G::IPHONE_3GS, G::IPHONE_4, G::IPHONE_4S, G::IPHONE_5PLUS,
        G::IPAD_1, G::IPAD_2, G::IPAD_3, G::IPAD_4PLUS,
        G::TOUCH_1G, G::TOUCH_2G, G::TOUCH_3G, G::TOUCH_4G, G::TOUCH_5PLUS};
    return devices;
}

std::vector<std::string> splitAtBlanks(const std::string& text)
{
    std::vector<std::string> words;
    std::size_t start = 0;
    while (true) {
        const std::size_t blank = text.find(' ', start);
        // Each blank ends a word, so two in a row yield an empty word and shift those after it; an
        // empty text gives one empty word.
        words.push_back(text.substr(start, blank == std::string::npos ? std::string::npos : blank - start));
        if (blank == std::string::npos) {
            return words;
        }
        start = blank + 1;
    }
}

} // namespace

std::string GameSettings::getDevice(const std::string& osDescription)
{
    const auto words = splitAtBlanks(osDescription);
    // The size test comes first because it guards the indexing here and of words[3] below. "iPhone
    // OS 9.1 iPad2,1" splits into four words, and the last one matches "iPad2".
    if (words.size() < 4 || words[0] + " " + words[1] != "iPhone OS") {
        return UNKNOWN;
    }
    for (const std::string& id : iosDevices()) {
        if (words[3].find(id) != std::string::npos) {
            return id;
        }
    }
    return UNKNOWN;
}

bool GameSettings::isLowEndDevice(const std::string& device)
{
    return std::find(LOW_END_DEVICES.begin(), LOW_END_DEVICES.end(), device) != LOW_END_DEVICES.end();
}

std::vector<std::string> GameSettings::blockResevoirsOnLevels()
{
    return {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
}

bool GameSettings::hackResevoirIntoQueue(const std::string& levelName)
{
    return levelName == "11";
}

double GameSettings::setBudgetForLevel(const std::string& levelName, double defaultBudget)
{
    const LevelRow* row = findLevel(levelName);
    // With pipeCost at 100, level "01" gets 100 * 3 = 300 and level "24" gets 2800. A later change
    // of pipeCost does not alter a budget already returned.
    return row ? static_cast<double>(pipeCost) * row->budgetFactor : defaultBudget;
}

void GameSettings::setFlowSpeedForLevel(const std::string& levelName)
{
    const LevelRow* row = findLevel(levelName);
    fillSpeedMultiplier = row ? row->fillSpeed : DEFAULT_FILL_SPEED;
}

void GameSettings::setCountdownTime(const std::string& levelName)
{
    const LevelRow* row = findLevel(levelName);
    if (!row) {
        flowStartDelay = DEFAULT_COUNTDOWN;
        return;
    }
    // The warning sound is named for half the countdown, so 20 seconds pairs with "10Seconds". A
    // new row with a duration other than these three would set the delay but keep the previous
    // level's sounds, so it needs its own case.
    switch (row->countdownSeconds) {
    case 30:
        countdownStartSound = "30Seconds";
        countdownHalfWarningSound = "15Seconds";
        break;
    case 20:
        countdownStartSound = "20Seconds";
        countdownHalfWarningSound = "10Seconds";
        break;
    case 10:
        countdownStartSound = "10Seconds";
        countdownHalfWarningSound = "5Seconds";
        break;
    default:
        break;
    }
    flowStartDelay = row->countdownSeconds * 1000;
}

bool GameSettings::hackWindEffect(const std::string& levelName, bool allowed)
{
    // The rule can only turn wind off, so a trace line appears just when level "13" was passed
    // true.
    const bool result = levelName == "13" ? false : allowed;
    if (result != allowed) {
        platform::trace(levelName + " Hacking wind effect to: " + (result ? "true" : "false"));
    }
    return result;
}

std::string GameSettings::hackSpeechForLevelStart(const std::string& levelName)
{
    return levelName == "17" ? "pipeOnRoad" : "";
}

std::string GameSettings::hackSpeechInstanceForTutorial(const std::string& id, bool isTutorial,
                                                        const std::string& text)
{
    // The id is that of a speech line, not of a level. Pass the original text each time, as a
    // second pass over the result would append the hint again.
    if (id != "01" || !isTutorial) {
        return text;
    }
    std::string hacked = text + " (Pop bubble to continue)";
    platform::trace(id + " Hacking speech to: " + hacked);
    return hacked;
}

} // namespace zozizav
