/*
 * Checks how a LevelSave becomes AMF3 bytes and comes back, and what happens to data that does not
 * fit. smallLevel and smallLevelFile describe the same level, once as a record and once as
 * hand-built bytes, so encoding and decoding are each held against a fixed layout. Other tests
 * build AMF objects and pass them to fromAmf, which allows members of a wrong kind, order or
 * number. Problems that do not spoil the whole record are collected as text in a notes list, while
 * a value that is no level record gives a failed result.
 */
#include "save/LevelSave.hpp"

#include "platform/formats/Amf3Writer.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

namespace zozizav {
namespace {

using platform::Bytes;
using platform::amf::Array;
using platform::amf::Object;
using platform::amf::Value;

class LevelSaveTest : public ::testing::Test {
protected:
    // Runs before each test, so within one process the registration is repeated and has to
    // tolerate that.
    void SetUp() override { LevelSave::registerClassAliases(); }
};

// Builds a table of the board's full shape, 11 columns of 10 ids, addressed as [i][j]. Tests then
// change single cells.
LevelSave::Table filledTable(const std::string& id)
{
    return LevelSave::Table(11, std::vector<std::string>(10, id));
}

// A small level: one pipe, one field of corn, two animals (so the second
// reuses the first one's traits), one children pair and three threat lists.
LevelSave smallLevel()
{
    LevelSave level;
    level.name = "T1";
    level.percentChangeForBrokenPipes = 12.5;
    level.maxLeaks = 2;
    level.startType = "startLeft";
    // startI is left at its initial 0, which the file still spells out: every member is written,
    // set or not.
    level.startJ = 4;
    level.endType = "endRight";
    level.endI = 10;
    level.endJ = 5;
    level.dumpTruckEnabled = false;
    level.pipeTypes = filledTable("noTile");
    // Column 1, row 4; smallLevelFile has to place the same id at i == 1, j == 4.
    level.pipeTypes[1][4] = "horizontal";
    level.terrainTypes = filledTable("NoTerrain");
    level.terrainTypes[3][2] = "CornTerrain";
    level.animals = {{"cow", 2, 3}, {"sheep", 7, 1}};
    level.effects = {{"ChildrenPlaying", 4, 4}};
    level.threats.farmerThreatForGraffiti = {1, 3, 3};
    level.threats.farmerThreatForInunction = {5};
    level.threats.treesForTreeHugger = {2};
    return level;
}

// smallLevel() as a level file, byte by byte from the format: an object with
// inline traits, strings written once and then referred to by their index in
// the order of appearance, the second animal referring to the first's traits.
Bytes smallLevelFile()
{
    Bytes out;
    auto add = [&](std::initializer_list<int> bytes) {
        for (int byte : bytes) {
            out.push_back(static_cast<std::uint8_t>(byte));
        }
    };
    // An inline string: length * 2 + 1, then the bytes.
    auto text = [&](std::string_view chars) {
        // One byte is enough only up to 63 characters, since 63 * 2 + 1 = 127 is the largest
        // one-byte length. The longest text used here has 36 characters and gives 73; a longer one
        // than 63 would need a two-byte length.
        out.push_back(static_cast<std::uint8_t>(chars.size() * 2 + 1));
        out.insert(out.end(), chars.begin(), chars.end());
    };

    // The value is 355, stored seven bits at a time with the high bit marking that more follows:
    // 355 = 2 * 128 + 99, hence 0x80 | 2 = 0x82 and then 99 = 0x63.
    add({0x0A, 0x82, 0x63}); // object, inline traits, 22 sealed members: (22 << 4) | 3 as two bytes
    text("LevelSave");       // string 0
    // This order fixes two things: the string indexes used by later references, and the order in
    // which the member values follow without their names.
    for (const char* member : {"name", "percentChangeForBrokenPipes", "maxLeaks", "startType", "startI",
                               "startJ", "endType", "endI", "endJ", "dumpTruckEnabled", "pipeTypes",
                               "terrainTypes", "animals", "effects", "farmerThreatForGraffiti",
                               "farmerThreatForFailedBomber", "farmerThreatForCrackBomber",
                               "farmerThreatForProtester", "farmerThreatForRandomTargetProtester",
                               "farmerThreatForInunction", "farmerThreatForFine", "treesForTreeHugger"}) {
        text(member); // strings 1 to 22
    }
    // 0x06 marks a string value. Member and class names inside traits carry no such marker, as
    // only a string can stand there.
    add({0x06});
    text("T1");                                              // string 23
    add({0x05, 0x40, 0x29, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}); // 12.5 as a big-endian double
    // maxLeaks: 0x04 marks an integer, and values below 128 take a single byte.
    add({0x04, 0x02});
    add({0x06});
    text("startLeft");                                       // string 24
    // startI 0 and startJ 4, each with its own marker.
    add({0x04, 0x00, 0x04, 0x04});
    add({0x06});
    text("endRight");                                        // string 25
    add({0x04, 0x0A, 0x04, 0x05});
    add({0x02}); // false

    // Tables: an array of 11 (header 0x17) with no associative part (0x01),
    // each column an array of 10 (0x15).
    add({0x09, 0x17, 0x01});
    // Only the first use of an id is written out, here in cell 0, 0. Each later use is a
    // reference, index << 1 with the low bit clear, so "noTile" becomes 26 << 1 = 52. Index 26
    // follows from the class name (0), the 22 members (1 to 22) and the three texts above (23 to
    // 25).
    for (int i = 0; i < 11; ++i) {
        add({0x09, 0x15, 0x01});
        for (int j = 0; j < 10; ++j) {
            add({0x06});
            if (i == 0 && j == 0) {
                text("noTile"); // string 26
            } else if (i == 1 && j == 4) {
                text("horizontal"); // string 27
            } else {
                add({26 << 1});
            }
        }
    }
    add({0x09, 0x17, 0x01});
    // The string table runs on across both tables: "horizontal" took 27, so "NoTerrain" is 28. A
    // new id in the first table would shift every index from here on.
    for (int i = 0; i < 11; ++i) {
        add({0x09, 0x15, 0x01});
        for (int j = 0; j < 10; ++j) {
            add({0x06});
            if (i == 0 && j == 0) {
                text("NoTerrain"); // string 28
            } else if (i == 3 && j == 2) {
                text("CornTerrain"); // string 29
            } else {
                add({28 << 1});
            }
        }
    }

    // Array headers are count * 2 + 1, so two animals give 5.
    add({0x09, 0x05, 0x01}); // animals: 2
    // 0x33 is (3 << 4) | 3: three sealed members with the traits written in place.
    add({0x0A, 0x33});       // inline traits, 3 sealed members
    text("SavedAnimal");     // string 30
    text("type");            // string 31
    text("tileI");           // string 32
    text("tileJ");           // string 33
    add({0x06});
    text("cow"); // string 34
    add({0x04, 0x02, 0x04, 0x03});
    // 0x05 is (1 << 2) | 1: an object written here whose traits are reference 1. Traits 0 belong
    // to LevelSave and traits 1 to SavedAnimal.
    add({0x0A, 0x05}); // traits reference 1
    add({0x06});
    text("sheep"); // string 35
    add({0x04, 0x07, 0x04, 0x01});

    add({0x09, 0x03, 0x01}); // effects: 1
    // SavedEffect has the same three members as SavedAnimal but another class name, so it needs
    // traits of its own; only the member names can be referred to.
    add({0x0A, 0x33});
    text("SavedEffect");                // string 36
    add({31 << 1, 32 << 1, 33 << 1});   // type, tileI, tileJ by reference
    add({0x06});
    text("ChildrenPlaying"); // string 37
    add({0x04, 0x04, 0x04, 0x04});

    // The eight threat lists follow in the order of the member names. An empty list still takes
    // three bytes: the array marker, 0x01 for a count of 0, and 0x01 for no associative part.
    add({0x09, 0x07, 0x01, 0x04, 0x01, 0x04, 0x03, 0x04, 0x03}); // graffiti 1, 3, 3
    add({0x09, 0x01, 0x01});                                     // failed bomber
    add({0x09, 0x01, 0x01});                                     // crack bomber
    add({0x09, 0x01, 0x01});                                     // protester
    add({0x09, 0x01, 0x01});                                     // random target protester
    add({0x09, 0x03, 0x01, 0x04, 0x05});                         // injunction 5
    add({0x09, 0x01, 0x01});                                     // fine
    add({0x09, 0x03, 0x01, 0x04, 0x02});                         // tree hugger 2
    return out;
}

// Comparing with fixed bytes catches a mistake made alike in writing and reading, which a round
// trip would let through.
TEST_F(LevelSaveTest, WritesAndReadsTheLevelFileLayout)
{
    const Bytes file = smallLevelFile();
    EXPECT_EQ(smallLevel().encode(), file);

    std::vector<std::string> notes;
    auto read = LevelSave::decode(file, notes);
    ASSERT_TRUE(read) << read.error();
    EXPECT_EQ(read.value(), smallLevel());
    EXPECT_TRUE(notes.empty());
}

TEST_F(LevelSaveTest, WrittenRecordsReadBackEqual)
{
    LevelSave full = smallLevel();
    full.name = "Ünïcode level";
    full.percentChangeForBrokenPipes = 0.1;
    // AMF3 integers are signed and end at 2^28 - 1 = 268435455. The larger value must come back
    // from its double as the same int.
    full.maxLeaks = 300000000; // beyond the 29-bit integers, so written as a double
    full.startI = -3;
    full.endType.clear();      // none: written as null
    full.dumpTruckEnabled = true;
    full.animals.push_back({"", 0, 0});
    full.effects.push_back({"30 second stationary protesters", 10, 9});
    full.threats.farmerThreatForFailedBomber = {0, 5};
    full.threats.farmerThreatForCrackBomber = {4};
    full.threats.farmerThreatForProtester = {2, 2};
    full.threats.farmerThreatForRandomTargetProtester = {3};
    full.threats.farmerThreatForFine = {1};

    std::vector<std::string> notes;
    // The default record has empty tables. They must come back empty and without a note, so
    // decoding does not pad them; normaliseTables is a separate step.
    for (const LevelSave& level : {full, LevelSave()}) {
        auto read = LevelSave::decode(level.encode(), notes);
        ASSERT_TRUE(read) << read.error();
        EXPECT_EQ(read.value(), level);
    }
    EXPECT_TRUE(notes.empty());
}

TEST_F(LevelSaveTest, ReadsMembersByNameInAnyOrderAndKeepsWhatIsAbsent)
{
    // The first six entries are whole numbers as integer, double or text, where spaces around the
    // digits, a plus sign and ".0" are accepted. They become 2, 4, 3, 1, 5 and 0. The other six
    // are fractions, words, an empty text, "nan" and null, and each is dropped with a note.
    Array threats;
    threats.dense = {Value(2), Value(4.0), Value("3"), Value(" 1 "), Value("5.0"), Value("+0"),
                     Value(2.5), Value("2.5"), Value("two"), Value(""), Value("nan"), Value(nullptr)};
    Object animal("SavedAnimal");
    animal.sealed.set("tileJ", 6.0);
    animal.sealed.set("type", "deer");
    animal.sealed.set("tileI", 1);
    Array animals;
    animals.dense = {animal};

    Object record("LevelSave");
    record.sealed.set("farmerThreatForFine", threats);
    record.sealed.set("animals", animals);
    record.sealed.set("endJ", 7.0);
    record.sealed.set("percentChangeForBrokenPipes", 25);
    record.sealed.set("name", "07");
    // An unknown member is ignored silently; a note for it would break the count of six below.
    record.sealed.set("somethingElse", "ignored");

    std::vector<std::string> notes;
    auto read = LevelSave::fromAmf(record, notes);
    ASSERT_TRUE(read) << read.error();
    const LevelSave& level = read.value();
    EXPECT_EQ(level.name, "07");
    EXPECT_EQ(level.endJ, 7);
    EXPECT_EQ(level.percentChangeForBrokenPipes, 25);
    EXPECT_EQ(level.animals, (std::vector<SavedAnimal>{{"deer", 1, 6}}));
    EXPECT_EQ(level.threats.farmerThreatForFine, (LevelSave::ThreatList{2, 4, 3, 1, 5, 0}));
    // One note for each entry that no threat level could equal.
    EXPECT_EQ(notes.size(), 6u);

    // Everything absent keeps its initial value.
    LevelSave expected;
    expected.name = "07";
    expected.endJ = 7;
    expected.percentChangeForBrokenPipes = 25;
    expected.animals = level.animals;
    expected.threats.farmerThreatForFine = level.threats.farmerThreatForFine;
    EXPECT_EQ(level, expected);
    EXPECT_TRUE(level.dumpTruckEnabled);
    EXPECT_TRUE(level.pipeTypes.empty());
}

TEST_F(LevelSaveTest, MembersOfTheWrongKindKeepTheirValuesWithANote)
{
    // A bad id becomes "noTile" and keeps its row; a bad column becomes an empty one and keeps its
    // place, so later cells would not move.
    Array column;
    column.dense = {Value("bend0"), Value(7), Value(nullptr)};
    Array pipes;
    pipes.dense = {column, Value("not a column")};
    Array animals;
    // The wrong class and the number are dropped. The empty SavedAnimal has the right class and
    // stays, with initial values.
    animals.dense = {Object("SavedEffect"), Value(3), Object("SavedAnimal")};

    Object record("LevelSave");
    record.sealed.set("name", 5);
    record.sealed.set("startType", nullptr);
    record.sealed.set("startI", 2.5);
    // Text is refused for a coordinate even when it spells a number, unlike in the threat lists.
    record.sealed.set("startJ", "4");
    // A whole number, but far outside the range of a 32-bit int.
    record.sealed.set("maxLeaks", 1e12);
    record.sealed.set("percentChangeForBrokenPipes", "10");
    // dumpTruckEnabled starts as true, so reading 0 as false would show up below.
    record.sealed.set("dumpTruckEnabled", 0);
    record.sealed.set("pipeTypes", pipes);
    record.sealed.set("terrainTypes", "grass");
    record.sealed.set("animals", animals);
    record.sealed.set("effects", Object("SavedEffect"));

    std::vector<std::string> notes;
    auto read = LevelSave::fromAmf(record, notes);
    ASSERT_TRUE(read) << read.error();
    const LevelSave& level = read.value();
    EXPECT_EQ(level.name, "");
    EXPECT_EQ(level.startType, "");
    EXPECT_EQ(level.startI, 0);
    EXPECT_EQ(level.startJ, 0);
    EXPECT_EQ(level.maxLeaks, 0);
    EXPECT_EQ(level.percentChangeForBrokenPipes, 0);
    EXPECT_TRUE(level.dumpTruckEnabled);
    EXPECT_EQ(level.pipeTypes, (LevelSave::Table{{"bend0", "noTile", "noTile"}, {}}));
    EXPECT_TRUE(level.terrainTypes.empty());
    EXPECT_EQ(level.animals, (std::vector<SavedAnimal>{SavedAnimal{}}));
    EXPECT_TRUE(level.effects.empty());

    // True when some note begins with the given text. Notes open with the member's name, followed
    // for list entries by the index.
    auto noted = [&](std::string_view start) {
        for (const std::string& note : notes) {
            if (note.rfind(start, 0) == 0) {
                return true;
            }
        }
        return false;
    };
    for (const char* member : {"name:", "startI:", "startJ:", "maxLeaks:", "percentChangeForBrokenPipes:",
                               "dumpTruckEnabled:", "terrainTypes:", "animals[0]:", "animals[1]:", "effects:"}) {
        EXPECT_TRUE(noted(member)) << member;
    }
    EXPECT_FALSE(noted("startType:")); // null is how the format says none
    EXPECT_FALSE(noted("animals[2]"));
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](const std::string& note) { return note.rfind("pipeTypes:", 0) == 0; }),
              2); // one for the bad column, one for the two bad ids
}

TEST_F(LevelSaveTest, RefusesWhatIsNoLevelRecord)
{
    std::vector<std::string> notes;
    // Each value is tried directly and again after a trip through bytes, so both entry points have
    // to refuse it.
    const std::vector<std::pair<const char*, Value>> cases = {
        {"a text", Value("LevelSave")},
        {"a list", Value(Array{})},
        {"an anonymous object", Value(Object{})},
        {"another class", Value(Object("SavedAnimal"))},
    };
    for (const auto& [what, value] : cases) {
        EXPECT_FALSE(LevelSave::fromAmf(value, notes)) << what;
        EXPECT_FALSE(LevelSave::decode(platform::amf::write(value), notes)) << what;
    }
    Bytes file = smallLevelFile();
    // One surplus byte after a complete record is enough for a refusal.
    file.push_back(0x01);
    auto trailing = LevelSave::decode(file, notes);
    ASSERT_FALSE(trailing);
    EXPECT_NE(trailing.error().find("extra bytes"), std::string::npos) << trailing.error();
    // Cutting the same file to half its length leaves a record that breaks off in the middle.
    file.resize(file.size() / 2);
    EXPECT_FALSE(LevelSave::decode(file, notes));
    EXPECT_FALSE(LevelSave::decode(Bytes{}, notes));
}

TEST_F(LevelSaveTest, NormalisesTablesToTheBoard)
{
    LevelSave level;
    // One column too many. The odd id in column 11 lies off the board, so it has to vanish with
    // that column.
    level.pipeTypes = LevelSave::Table(12, std::vector<std::string>(10, "vertical"));
    level.pipeTypes[11][0] = "bend1";
    // Three columns of 11 ids, the middle one then shortened to 4. Columns 0 and 2 lose one id,
    // column 1 gains six, and columns 3 to 10 are added whole.
    level.terrainTypes = LevelSave::Table(3, std::vector<std::string>(11, "Tree1"));
    level.terrainTypes[1].resize(4);

    std::vector<std::string> notes;
    EXPECT_TRUE(level.normaliseTables(notes));
    EXPECT_EQ(level.pipeTypes, filledTable("vertical"));
    ASSERT_EQ(level.terrainTypes.size(), 11u);
    EXPECT_EQ(level.terrainTypes[0], std::vector<std::string>(10, "Tree1"));
    EXPECT_EQ(level.terrainTypes[1],
              (std::vector<std::string>{"Tree1", "Tree1", "Tree1", "Tree1", "NoTerrain", "NoTerrain", "NoTerrain",
                                        "NoTerrain", "NoTerrain", "NoTerrain"}));
    EXPECT_EQ(level.terrainTypes[10], std::vector<std::string>(10, "NoTerrain"));
    // One note for each table, however many columns were changed.
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_NE(notes[0].find("pipeTypes: 12 column(s) of 10"), std::string::npos) << notes[0];
    EXPECT_NE(notes[1].find("terrainTypes: 3 column(s) of 4 to 11"), std::string::npos) << notes[1];

    // A second pass finds both tables in shape and returns false: the result tells whether
    // anything was changed.
    notes.clear();
    EXPECT_FALSE(level.normaliseTables(notes));
    EXPECT_TRUE(notes.empty());
}

TEST_F(LevelSaveTest, AThreatListIsCappedWithANoteAndKeepsItsRepeatsUnderTheCap)
{
    Array fines;
    // Far more entries than the cap lets through, all valid, so only the cap can shorten the list.
    for (int i = 0; i < 100000; ++i) {
        fines.dense.emplace_back(3);
    }
    Array graffiti;
    graffiti.dense = {Value(2), Value(2), Value(5)};
    Object record("LevelSave");
    record.sealed.set("farmerThreatForFine", fines);
    record.sealed.set("farmerThreatForGraffiti", graffiti);

    std::vector<std::string> notes;
    auto read = LevelSave::fromAmf(record, notes);
    ASSERT_TRUE(read) << read.error();
    // Round brackets matter here: they make MAX_THREAT_ENTRIES copies of 3, whereas braces would
    // make a list of two numbers.
    EXPECT_EQ(read.value().threats.farmerThreatForFine, ThreatLists::List(LevelSave::MAX_THREAT_ENTRIES, 3));
    EXPECT_EQ(read.value().threats.farmerThreatForGraffiti, (ThreatLists::List{2, 2, 5}));
    // The cut is noted once for the list, not once for each dropped entry.
    EXPECT_EQ(std::count_if(notes.begin(), notes.end(),
                            [](const std::string& note) { return note.rfind("farmerThreatForFine", 0) == 0; }),
              1);
}

} // namespace
} // namespace zozizav
