/*
 * Runs a table of small HTML texts through parseHtmlText and compares plain text and colour spans,
 * then checks that escapeHtmlText is undone by parsing.
 */
#include "platform/text/HtmlText.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Spans are start, end and colour, with the end excluded, and they index the resulting text, not
// the HTML.
struct HtmlCase {
    const char* name;
    const char* html;
    const char* text;
    std::vector<ColorSpan> spans;
};

// In the nested case "abbcd" has a red at 0 to 1, bb blue at 1 to 3 and c red again at 3 to 4; d
// lies outside every font tag and has no span. A line break takes up one place, so a colour across
// "a<br>b" runs from 0 to 3.
const HtmlCase CASES[] = {
    {"plain", "Lay the pipe", "Lay the pipe", {}},
    {"single quotes", "<font color='#FF0000'>red</font> rest", "red rest", {{0, 3, 0xFF0000}}},
    {"double quotes, lower-case hex", "a<font color=\"#00ff80\">b</font>", "ab", {{1, 2, 0x00FF80}}},
    {"nested colours return to the outer one",
     "<font color='#FF0000'>a<font color='#0000FF'>bb</font>c</font>d",
     "abbcd",
     {{0, 1, 0xFF0000}, {1, 3, 0x0000FF}, {3, 4, 0xFF0000}}},
    {"a font tag without colour keeps the outer one",
     "<font color='#FF0000'>a<font size='14'>b</font>c</font>", "abc", {{0, 3, 0xFF0000}}},
    {"an invalid colour keeps the outer one", "<FONT COLOR='#GG0000'>x</FONT>", "x", {}},
    {"a stray closing tag is ignored", "a</font><font color='#000001'>b</font></font>c", "abc",
     {{1, 2, 0x000001}}},
    {"br in any letter case and form", "a<br>b<BR>c<Br/>d<bR />e", "a\nb\nc\nd\ne", {}},
    {"newlines of every kind", "a\nb\r\nc\rd", "a\nb\nc\nd", {}},
    {"a colour runs across a break", "<font color='#123456'>a<br>b</font>", "a\nb", {{0, 3, 0x123456}}},
    {"named entities", "&amp;&lt;&gt;&quot;&apos;", "&<>\"'", {}},
    {"numeric entities", "&#65;&#x42;&#233;", "AB\xC3\xA9", {}},
    {"a lone ampersand is literal", "Salt & pepper &", "Salt & pepper &", {}},
    {"unknown or broken entities are literal", "&bogus; &#; &#0; &#xD800; &amp", "&bogus; &#; &#0; &#xD800; &amp", {}},
    {"a less-than that starts no tag is literal", "1 < 2 <3 a<", "1 < 2 <3 a<", {}},
    {"other tags are dropped, their text kept", "<b>bold</b> <p align='center'>para</p>", "bold para", {}},
    {"an entity inside a colour is coloured", "<font color='#FF0000'>&lt;</font>", "<", {{0, 1, 0xFF0000}}},
};

} // namespace

TEST(HtmlText, ParsesTheSubsetTheGameUses)
{
    for (const HtmlCase& c : CASES) {
        SCOPED_TRACE(c.name);
        StyledText got = parseHtmlText(c.html);
        EXPECT_EQ(got.text, c.text);
        EXPECT_EQ(got.spans, c.spans);
    }
}

// The text holds an ampersand, both angle brackets and a newline, the characters that parsing
// could otherwise swallow or change.
TEST(HtmlText, EscapedPlainTextReadsBackUnchanged)
{
    const std::string text = "Fish & chips <cheap>\nnext line";
    StyledText back = parseHtmlText(escapeHtmlText(text));
    EXPECT_EQ(back.text, text);
    EXPECT_TRUE(back.spans.empty());
}
