/*
 * Feeds small XML configs to SpeechCollection::init and checks what getDefinition and
 * getAllDefinitions return afterwards. readSpeech passes on only the speech child of the root, so
 * text elsewhere in the config stays out. A TraceCapture opened before the read shows which lines
 * draw a complaint. The collection is static and these tests never empty it, so the count test
 * compares with the size it finds at its start.
 */
#include "collections/SpeechCollection.hpp"

#include "platform/formats/Xml.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

// The parsed document is gone once this returns, so the definitions looked up later must not
// depend on its nodes.
void readSpeech(const std::string& xml)
{
    const auto doc = platform::Xml::parseText(xml, "test");
    SpeechCollection::init(doc.document_element().child("speech"));
}

TEST(SpeechCollection, ReadsEveryLineOfTheSection)
{
    platform::TraceCapture trace;
    readSpeech(R"(<config>
      <speech>
        <text id="plain" priority="21">You can only replace pipe -- not move it.</text>
        <text id="lead" target="boss" priority="90">  Connect the pipeline
           and stay on budget!  </text>
        <text id="fraction" priority="2.7" counter="1.5">a</text>
        <text id="negativeFraction" priority="-2.7">b</text>
        <text id="words" priority="abc" counter="abc">c</text>
        <text id="blankNumbers" priority="" counter=" 5 ">d</text>
        <text id="tiny" counter="0.0015">e</text>
        <text id="timer" counter="30">Gas in: ||COUNTER||</text>
        <group><deeper><text id="nested" priority="44">Stop scaring our kids!</text></deeper></group>
        <text id="markup">Ahead <b>of</b> schedule</text>
        <text id="repeated" priority="1">first</text>
        <text id="repeated" priority="2">second</text>
        <text id="cdata"><![CDATA[ <raw> ]]></text>
        <text id="empty"/>
        <text id="huge" counter="1e12" priority="1e30">f</text>
      </speech>
      <sounds><text id="outside">not a line</text></sounds>
    </config>)");

    struct Row {
        const char* id;
        const char* text;
        const char* target;
        int priority;
        int counter;
    };
    // Numbers are cut towards zero and held to the int range: priority -2.7 gives -2 and 1e30
    // gives 2147483647. Counters are multiplied by 1000 before the cut, so 0.0015 gives 1. Text
    // loses its outer white space but keeps inner line breaks, and the content of a child element
    // is dropped, which leaves two spaces in "markup". Of two lines with one id, the later wins.
    const Row rows[] = {
        {"plain", "You can only replace pipe -- not move it.", "", 21, 0},
        {"lead", "Connect the pipeline\n           and stay on budget!", "boss", 90, 0},
        {"fraction", "a", "", 2, 1500},
        {"negativeFraction", "b", "", -2, 0},
        {"words", "c", "", 0, 0},
        {"blankNumbers", "d", "", 0, 5000},
        {"tiny", "e", "", 0, 1},
        {"timer", "Gas in: ||COUNTER||", "", 0, 30000},
        {"nested", "Stop scaring our kids!", "", 44, 0},
        {"markup", "Ahead  schedule", "", 0, 0},
        {"repeated", "second", "", 2, 0},
        {"cdata", "<raw>", "", 0, 0},
        {"empty", "", "", 0, 0},
        {"huge", "f", "", 2147483647, 2147483647},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.id);
        const auto line = SpeechCollection::getDefinition(row.id);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->type, row.id);
        EXPECT_EQ(line->text, row.text);
        EXPECT_EQ(line->target, row.target);
        EXPECT_EQ(line->priority, row.priority);
        EXPECT_EQ(line->counter, row.counter);
    }
    EXPECT_EQ(SpeechCollection::getDefinition("outside"), nullptr);
    EXPECT_EQ(SpeechCollection::getDefinition("missing"), nullptr);
    // Non-numeric, blank and repeated values are accepted silently.
    EXPECT_TRUE(trace.lines().empty());
}

TEST(SpeechCollection, BadLinesAreTracedNotKept)
{
    platform::TraceCapture trace;
    readSpeech(R"(<config><speech>
        <text priority="5">no id at all</text>
        <text id="">empty id</text>
        <text id="backwards" counter="-3">never ends</text>
    </speech></config>)");
    EXPECT_EQ(SpeechCollection::getDefinition(""), nullptr);
    // A negative counter is traced, yet its line is kept with the counter at 0. With the two lines
    // that lack an id, that makes three traces.
    const auto backwards = SpeechCollection::getDefinition("backwards");
    ASSERT_NE(backwards, nullptr);
    EXPECT_EQ(backwards->counter, 0);
    EXPECT_EQ(trace.lines().size(), 3u);
    EXPECT_TRUE(trace.contains("no id at all"));
    EXPECT_TRUE(trace.contains("backwards"));
}

TEST(SpeechCollection, MissingSectionReadsNothingAndListsAreFresh)
{
    const auto before = SpeechCollection::getAllDefinitions().size();
    readSpeech("<config><sounds/></config>");
    // A default-constructed node is null, and init has to take it as an empty section.
    SpeechCollection::init(pugi::xml_node());
    EXPECT_EQ(SpeechCollection::getAllDefinitions().size(), before);

    readSpeech(R"(<config><speech><text id="listed">x</text></speech></config>)");
    auto all = SpeechCollection::getAllDefinitions();
    EXPECT_EQ(all.size(), before + 1);
    // Emptying the returned list must leave the collection's own count unchanged.
    all.clear();
    EXPECT_EQ(SpeechCollection::getAllDefinitions().size(), before + 1);
}

} // namespace
} // namespace zozizav
