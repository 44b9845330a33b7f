/*
 * Checks the XML helpers over pugixml: parsing from text and from files, collecting descendants by
 * name, and reading attributes and trimmed text. The query tests parse the shared CONFIG text and
 * compare what the helpers return from it. Failures are reported through traces and not by
 * exceptions, so the error tests hold a TraceCapture while they parse and then look for an empty
 * document and a trace naming the source.
 */
#include "platform/formats/Xml.hpp"
#include "platform/system/Trace.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace platform;

namespace {

const char* CONFIG = R"(<?xml version="1.0" encoding="utf-8"?>
<config>
  <levels>
    <level>01.lvl</level>
    <group><level>
        02.lvl
    </level></group>
    <level>  </level>
  </levels>
  <speech>
    <text id="intro" priority="2" target="">  Hello &amp; welcome, caf&#233;  </text>
    <text id="cdata"><![CDATA[ <b>raw</b> ]]> and more </text>
  </speech>
  <level>outside</level>
</config>)";

// Reduces nodes to their trimmed text, so that one comparison checks the number, the order and the
// contents of the matches.
std::vector<std::string> texts(const std::vector<pugi::xml_node>& nodes)
{
    std::vector<std::string> out;
    for (const auto& node : nodes) {
        out.push_back(Xml::text(node));
    }
    return out;
}

} // namespace

TEST(Xml, FindsDescendantsInDocumentOrder)
{
    pugi::xml_document doc = Xml::parseText(CONFIG, "config.xml");
    pugi::xml_node config = doc.document_element();
    ASSERT_STREQ(config.name(), "config");
    // "02.lvl" lies one level deeper, inside a group, and still comes between its neighbours. The
    // blank level is kept as an empty string, not skipped.
    EXPECT_EQ(texts(Xml::descendants(config.child("levels"), "level")),
              (std::vector<std::string>{"01.lvl", "02.lvl", ""}));
    EXPECT_EQ(texts(Xml::descendants(doc, "level")),
              (std::vector<std::string>{"01.lvl", "02.lvl", "", "outside"}));
    EXPECT_TRUE(Xml::descendants(config, "config").empty()) << "the node itself is not its descendant";
    EXPECT_TRUE(Xml::descendants(config, "sound").empty());
    // A missing child is a null node in pugixml, so lookups can be chained without testing each
    // step.
    EXPECT_TRUE(Xml::descendants(config.child("missing"), "level").empty());
}

TEST(Xml, ReadsAttributesAndTrimmedText)
{
    pugi::xml_document doc = Xml::parseText(CONFIG, "config.xml");
    auto lines = Xml::descendants(doc, "text");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(Xml::attribute(lines[0], "id"), "intro");
    EXPECT_EQ(Xml::attribute(lines[0], "priority"), "2");
    EXPECT_EQ(Xml::attribute(lines[0], "target", "none"), "") << "present but empty is not missing";
    EXPECT_EQ(Xml::attribute(lines[0], "counter", "none"), "none");
    EXPECT_EQ(Xml::attribute(lines[0], "counter"), "");
    // The character reference 233 comes out as the two UTF-8 bytes C3 A9.
    EXPECT_EQ(Xml::text(lines[0]), "Hello & welcome, caf\xC3\xA9");
    // The text is joined from the CDATA section and the plain text after it, and only the outer
    // ends are trimmed. The two inner spaces remain, one from each part.
    EXPECT_EQ(Xml::text(lines[1]), "<b>raw</b>  and more");
    EXPECT_EQ(Xml::text(pugi::xml_node()), "");
    EXPECT_EQ(Xml::attribute(pugi::xml_node(), "id", "fallback"), "fallback");
}

TEST(Xml, AParseErrorIsTracedWithItsPlaceAndGivesAnEmptyDocument)
{
    struct Broken {
        const char* text;
        const char* where;
    };
    const std::vector<Broken> cases = {
        {"<config>\n  <levels>\n</config>", "line 3"},
        {"", "No document element"},
        {"<a><b></a>", "line 1"},
        {"\xEF\xBB\xBF<config attr=\"unclosed></config>", "config.xml"},
    };
    for (const auto& c : cases) {
        // A fresh capture for each case, so that the count of one line below does not include
        // earlier traces.
        TraceCapture traces;
        pugi::xml_document doc = Xml::parseText(c.text, "config.xml");
        EXPECT_FALSE(doc.document_element()) << c.text;
        EXPECT_FALSE(doc.first_child()) << "nothing half-parsed is kept: " << c.text;
        ASSERT_EQ(traces.lines().size(), 1u) << c.text;
        EXPECT_NE(traces.lines()[0].find("config.xml"), std::string::npos) << traces.lines()[0];
        EXPECT_NE(traces.lines()[0].find(c.where), std::string::npos) << traces.lines()[0];
        EXPECT_TRUE(Xml::descendants(doc, "level").empty());
    }
}

TEST(Xml, ParsesFilesAndTracesOnesThatCannotBeRead)
{
    std::string dir = (std::filesystem::temp_directory_path() / "zozizav-xml-XXXXXX").string();
    // mkdtemp replaces the X's in place, which is why the path is a mutable string and why it is
    // read again afterwards.
    ASSERT_TRUE(::mkdtemp(dir.data()));
    std::filesystem::path file = std::filesystem::path(dir) / "config.xml";
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // the parse. The leading byte order mark must not disturb it.
    std::ofstream(file) << "\xEF\xBB\xBF<config><levels><level>01.lvl</level></levels></config>";

    pugi::xml_document doc = Xml::parseFile(file);
    EXPECT_EQ(texts(Xml::descendants(doc, "level")), std::vector<std::string>{"01.lvl"});

    TraceCapture traces;
    pugi::xml_document missing = Xml::parseFile(std::filesystem::path(dir) / "absent.xml");
    EXPECT_FALSE(missing.document_element());
    EXPECT_TRUE(traces.contains("absent.xml"));
    std::ofstream(file, std::ios::trunc) << "<config>";
    pugi::xml_document broken = Xml::parseFile(file);
    EXPECT_FALSE(broken.document_element());
    // The earlier trace names absent.xml, so it cannot satisfy this check.
    EXPECT_TRUE(traces.contains(file.string()));
    std::filesystem::remove_all(dir);
}

// A walk that recursed would need a stack frame for each of the 200000 levels, so descendants()
// has to work without recursion by depth.
TEST(Xml, DeepNestingDoesNotExhaustTheStack)
{
    std::string text;
    const int depth = 200000;
    for (int i = 0; i < depth; ++i) {
        text += "<n>";
    }
    text += "<level>deep</level>";
    for (int i = 0; i < depth; ++i) {
        text += "</n>";
    }
    pugi::xml_document doc = Xml::parseText(text, "deep.xml");
    EXPECT_EQ(texts(Xml::descendants(doc, "level")), std::vector<std::string>{"deep"});
}
