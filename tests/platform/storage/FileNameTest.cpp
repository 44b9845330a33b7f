/*
 * Checks the rules for names and relative paths with tables of accepted and refused inputs.
 * FileName::check takes a single name and refuses separators outright, while checkRelative takes a
 * path, resolves its "." and ".." parts and refuses what leaves the folder or ends at the folder
 * itself. Refusals come back as an error text, not as an exception.
 */
#include "platform/storage/FileName.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

struct NameCase {
    std::string name;
    bool accepted;
    const char* why;
};

// Needed for letters of several bytes, since the string constructor that takes a count repeats
// only a single char.
std::string repeat(const std::string& piece, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

} // namespace

TEST(FileName, ChecksNamesBuiltFromOutsideInput)
{
    // The limit counts bytes, not letters: 100 two-byte letters are exactly 200 bytes and pass,
    // 101 fail. The NUL case gives its length explicitly, because a plain literal would end at the
    // NUL and leave the acceptable name "nul".
    const std::vector<NameCase> cases = {
        {"01.lvl", true, "plain"},
        {"0Win.png", true, "digits first"},
        {".hidden", true, "a leading dot is a name"},
        {"a..b", true, "two dots inside"},
        {"caf\xC3\xA9 \xE2\x9C\x93.lvl", true, "UTF-8 and a blank"},
        {std::string(200, 'x'), true, "200 bytes"},
        {std::string(201, 'x'), false, "201 bytes"},
        {repeat("\xC3\xA9", 100), true, "100 two-byte letters"},
        {repeat("\xC3\xA9", 101), false, "101 letters are 202 bytes"},
        {"", false, "empty"},
        {".", false, "the folder itself"},
        {"..", false, "the parent"},
        {"a/b", false, "separator"},
        {"/etc", false, "absolute"},
        {"a\\b", false, "backslash"},
        {"..\\up", false, "backslash climb"},
        {"tab\there", false, "tab"},
        {"new\nline", false, "line feed"},
        {std::string("nul\0x", 5), false, "NUL"},
        {"del\x7F", false, "DEL"},
        {"c1\xC2\x85", false, "an encoded C1 control"},
        {"\xC2\xA0nbsp", true, "U+00A0 is no control"},
    };
    for (const auto& c : cases) {
        Status status = FileName::check(c.name);
        EXPECT_EQ(status.ok(), c.accepted) << c.why << ": " << status.error();
        if (!c.accepted) {
            EXPECT_NE(status.error().find("refused"), std::string::npos) << c.why;
        }
    }
}

TEST(FileName, RelativePathsStayInsideTheirFolder)
{
    struct PathCase {
        const char* relative;
        const char* normalised; // nullptr: refused
    };
    // A ".." may undo an earlier part but not go above the start: "a/b/../../c" gets back to the
    // folder and ends at c, while "sounds/../../config.xml" would pass it.
    const std::vector<PathCase> cases = {
        {"sounds/intro.mp3", "sounds/intro.mp3"},
        {"./sounds//intro.mp3", "sounds/intro.mp3"},
        {"sounds/../config.xml", "config.xml"},
        {"a/b/../../c", "c"},
        {"config.xml/", "config.xml"},
        {"../config.xml", nullptr},
        {"sounds/../../config.xml", nullptr},
        {"a/../..", nullptr},
        {"/etc/passwd", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"a/..", nullptr},
        {"sounds\\..\\x", nullptr},
        {"ok/bad\x01name", nullptr},
    };
    for (const auto& c : cases) {
        auto result = FileName::checkRelative(c.relative);
        if (c.normalised) {
            ASSERT_TRUE(result.ok()) << c.relative << ": " << result.error();
            // Paths compare part by part, and a trailing slash counts as an empty last part, so
            // "config.xml/" must really have lost its slash.
            EXPECT_EQ(result.value(), std::filesystem::path(c.normalised)) << c.relative;
        } else {
            EXPECT_FALSE(result.ok()) << c.relative;
            EXPECT_FALSE(result.error().empty()) << c.relative;
        }
    }
}

TEST(FileName, RefusalMessagesShowControlBytesEscaped)
{
    Status status = FileName::check("bad\nname");
    ASSERT_FALSE(status.ok());
    EXPECT_EQ(status.error().find('\n'), std::string::npos);
    // The line feed is byte 0x0A and has to appear as the four characters \x0A, so that the
    // message stays on one line.
    EXPECT_NE(status.error().find("bad\\x0Aname"), std::string::npos) << status.error();
}
