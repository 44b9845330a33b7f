// The shipped speech lines: every line the game asks for is there, the
// level-opening lines name who says them, and every line fits its bubble at
// game size, in the bubble's own face and size.
#include "collections/SpeechCollection.hpp"
#include "settings/PlatformSettings.hpp"
#include "ui/PipeText.hpp"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <set>
#include <sstream>
#include <string>

namespace zozizav {
namespace {

void readShippedSpeech()
{
    pugi::xml_document config;
    const std::string path = std::string(ZZ_SOURCE_DIR) + "/app/config.xml";
    ASSERT_TRUE(config.load_file(path.c_str())) << path;
    SpeechCollection::init(config.document_element().child("speech"));
}

// Every id a rule of the game asks for, whoever says it.
const std::set<std::string>& saidIds()
{
    static const std::set<std::string> ids = {
        "flowStartCounter", "leakCounter", "cantMovePipes", "dumpCost", "howToDumpPipes", "howToFixPipes",
        "pipePreview", "overBudget", "pipeNearChurchFarmer", "pipeNearChurchBoss", "pipeOnWheat", "pipeOnRoad",
        "pipeNearBarn", "pipeNearHouseFarmer", "pipeNearHouseBoss", "pipeNearCow", "pipeNearKids", "pipeOnPeople",
        "pipeOnBuildings", "pipeOnTractor", "pipeOnWater", "openPipeLeak", "animalDead", "pipeNearCow2",
        "quickCompleteBonus", "peoplePoisoned"};
    return ids;
}

TEST(SpeechContent, EveryLineTheGameSaysIsThere)
{
    readShippedSpeech();
    EXPECT_EQ(SpeechCollection::getAllDefinitions().size(), 39u);
    for (const std::string& id : saidIds()) {
        const auto line = SpeechCollection::getDefinition(id);
        ASSERT_TRUE(line) << id;
        EXPECT_FALSE(line->text.empty()) << id;
        EXPECT_EQ(line->target, "") << id;
    }
    // The two counters show their seconds; no other line has the placeholder.
    for (const auto& line : SpeechCollection::getAllDefinitions()) {
        const bool counts = line->text.find("||COUNTER||") != std::string::npos;
        EXPECT_EQ(counts, line->counter > 0) << line->type;
    }
    EXPECT_EQ(SpeechCollection::getDefinition("flowStartCounter")->counter, 30000);
    EXPECT_EQ(SpeechCollection::getDefinition("leakCounter")->counter, 5000);

    // A level opens with the line named as the level, for the speaker its target names.
    const std::set<std::string> opened = {"01", "02", "03", "04", "08", "10", "11", "14", "16", "20", "21", "23"};
    for (int level = 1; level <= 24; ++level) {
        const std::string name = (level < 10 ? "0" : "") + std::to_string(level);
        const auto line = SpeechCollection::getDefinition(name);
        EXPECT_EQ(bool(line), opened.contains(name)) << name;
        if (line) {
            EXPECT_TRUE(line->target == "boss" || line->target == "farmer") << name;
            EXPECT_EQ(line->priority, 90) << name;
        }
    }
}

TEST(SpeechContent, EveryLineFitsItsBubble)
{
    readShippedSpeech();
    PlatformSettings::resetToDesignValues();
    EmbeddedText::addFont(PipeText::TURNPIKE, PipeText::TurnpikeFont);
    std::vector<std::pair<std::string, std::string>> shown;
    for (const auto& line : SpeechCollection::getAllDefinitions()) {
        std::string text = line->text;
        if (const auto at = text.find("||COUNTER||"); at != std::string::npos) {
            text.replace(at, 11, std::to_string(line->counter / 1000)); // its widest count
        }
        shown.emplace_back(line->type, text);
    }
    shown.emplace_back("01 as a tutorial", SpeechCollection::getDefinition("01")->text + " (Pop bubble to continue)");

    for (const auto& [id, text] : shown) {
        SCOPED_TRACE(id);
        // The bubble's text as the farmer and the boss set it up.
        PipeText field(PipeText::TURNPIKE);
        field.setWidth(130);
        field.setHeight(130);
        field.setSize(static_cast<int>(PlatformSettings::SPEECH_BUBBLE_FONT_SIZE));
        field.setAlign(platform::TextAlign::Center);
        field.setMultiline(true);
        field.setWordWrap(true);
        field.setText(text);
        const double room = 130 - 2 * platform::TextField::GUTTER;
        EXPECT_LE(field.textWidth(), room);
        EXPECT_LE(field.textHeight(), room);
        // No word is so wide that the field would break it across lines.
        std::istringstream words(text);
        for (std::string word; words >> word;) {
            PipeText alone(PipeText::TURNPIKE);
            alone.setSize(field.size());
            alone.setText(word);
            EXPECT_LE(alone.textWidth(), room) << word;
        }
    }
}

} // namespace
} // namespace zozizav
