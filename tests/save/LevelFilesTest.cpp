/*
 * Runs the loading and saving of level files against real folders in a temporary directory, and
 * checks the outcome through the list that LoadedLevels keeps. Tests write files with put or
 * writeRaw, let LevelFiles work on them, then compare names, marks and trace lines. Shipped levels
 * in _app are loaded before user levels in _documents, because a user level takes over the place
 * of a loaded level with the same name and otherwise goes to the end. That list outlives a single
 * test, so the fixture empties it before and after.
 */
#include "save/LevelFiles.hpp"

#include "platform/formats/Amf3Writer.hpp"
#include "platform/storage/TemporaryFolder.hpp"
#include "platform/system/Trace.hpp"
#include "save/LoadedLevels.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

namespace zozizav {
namespace {

namespace fs = std::filesystem;
using platform::Folder;
using testing_support::readRaw;
using testing_support::TemporaryFolder;
using testing_support::writeRaw;

// Gives each test its own folder tree and an empty level list, with helpers that turn a record
// into file bytes and read the loaded list back.
class LevelFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Done before any record is encoded or decoded, as the stored class name is what tells a
        // LevelSave from other objects.
        LevelSave::registerClassAliases();
        // Levels left over from another test in the same process would appear in names() and shift
        // the expected places.
        LoadedLevels::getLevels().clear();
        // Only the shipped folder is made here; a test that puts files straight into documents
        // creates that folder first.
        fs::create_directories(_temp / "app");
    }
    void TearDown() override { LoadedLevels::getLevels().clear(); }

    // A complete level; `mark` tells the files apart.
    static LevelSave level(const std::string& name, int mark)
    {
        // The mark travels in maxLeaks, where markOf finds it again. Both tables have the full 11
        // x 10 shape, so loading such a record leaves no repair trace; the tests that compare the
        // exact trace lines depend on that.
        LevelSave record;
        record.name = name;
        record.maxLeaks = mark;
        record.pipeTypes.assign(11, std::vector<std::string>(10, "noTile"));
        record.terrainTypes.assign(11, std::vector<std::string>(10, "NoTerrain"));
        record.animals = {{"cow", 1, 2}};
        record.threats.farmerThreatForFine = {2};
        return record;
    }

    static std::string bytesOf(const platform::Bytes& bytes) { return std::string(bytes.begin(), bytes.end()); }

    // Writes the encoded record directly, bypassing saveLevel and its name checks, so the file
    // name and the stored name can differ.
    static void put(const fs::path& file, const LevelSave& record) { writeRaw(file, bytesOf(record.encode())); }

    // Lists the names in the order of the loaded list, so a comparison checks places as well as
    // contents.
    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (const auto& record : LoadedLevels::getLevels()) {
            out.push_back(record->name);
        }
        return out;
    }

    // Gives -1 when no level has the name; the tests use marks of 0 and above, so the two cannot
    // be confused.
    static int markOf(const std::string& name)
    {
        auto record = LoadedLevels::getLevelByName(name);
        return record ? record->maxLeaks : -1;
    }

    // Must stay declared before the two folders: members are initialised in declaration order and
    // both paths are built from this one.
    TemporaryFolder _temp;
    Folder _app{_temp / "app", Folder::Access::ReadOnly};
    Folder _documents{_temp / "documents", Folder::Access::Writable};
};

TEST_F(LevelFilesTest, ShippedLevelsTakeTheFileNameUserLevelsTheirStoredName)
{
    // The stored name differs from the file name on purpose: the level has to come out as "02".
    put(_temp / "app" / "02.lvl", level("stored name ignored", 2));
    put(_temp / "app" / "10.lvl", level("10", 10));
    put(_temp / "app" / "01.lvl", level("", 1));
    writeRaw(_temp / "app" / "config.xml", "<config />");
    // Three, not four: config.xml is passed over and does not count.
    EXPECT_EQ(LevelFiles::readGameLevels(_app), 3);
    LoadedLevels::sortLevels();
    EXPECT_EQ(names(), (std::vector<std::string>{"01", "02", "10"}));

    // Listed in the order a.lvl, mine.lvl, other.lvl: the file names play no part.
    fs::create_directories(_temp / "documents");
    // Shares its stored name with the shipped 02.lvl, so it replaces that record in the second
    // place, while A and B are appended in the order their files are listed.
    put(_temp / "documents" / "mine.lvl", level("02", 22));
    put(_temp / "documents" / "other.lvl", level("B", 31));
    put(_temp / "documents" / "a.lvl", level("A", 30));
    EXPECT_EQ(LevelFiles::readUserLevels(_documents), 3);
    const std::vector<std::string> expected = {"01", "02", "10", "A", "B"};
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(markOf("02"), 22);
    EXPECT_EQ(markOf("A"), 30);

    // A reload replaces the user records with fresh ones and keeps every place.
    auto before = LoadedLevels::getLevelByName("02");
    EXPECT_EQ(LevelFiles::readUserLevels(_documents), 3);
    EXPECT_EQ(names(), expected);
    EXPECT_NE(LoadedLevels::getLevelByName("02"), before);
    EXPECT_EQ(*LoadedLevels::getLevelByName("02"), *before);
}

// A name counts as a level file when ".lvl" occurs anywhere in it, and the level name is what
// stands before the first occurrence. So "01.lvl.bak" and "01.lvlx" both give "01", and
// "a.lvl.b.lvl" gives "a".
TEST_F(LevelFilesTest, FilesThatAgreeUpToTheExtensionGiveOneLevel)
{
    // Listed as 01.lvl, 01.lvl.bak, 01.lvlx: the last one stays.
    put(_temp / "app" / "01.lvlx", level("01", 3));
    put(_temp / "app" / "01.lvl", level("01", 1));
    put(_temp / "app" / "01.lvl.bak", level("01", 2));
    put(_temp / "app" / "x.lvl.lvl", level("01", 4));
    put(_temp / "app" / "02.LVL", level("02", 5)); // not a level file: the match is exact
    // The result counts files read, not levels kept: three files for "01" and one for "x" make 4,
    // although only two records remain.
    EXPECT_EQ(LevelFiles::readGameLevels(_app), 4);
    EXPECT_EQ(names(), (std::vector<std::string>{"01", "x"}));
    EXPECT_EQ(markOf("01"), 3);

    EXPECT_EQ(LevelFiles::levelNameFromFileName("a.lvl.b.lvl"), "a");
    EXPECT_EQ(LevelFiles::levelNameFromFileName("noextension"), "noextension");
    EXPECT_FALSE(LevelFiles::isLevelFileName("level.lv"));
}

// Directories, links to directories, dangling links and pipes are passed over even when their
// names match; only 05.lvl is left to load.
TEST_F(LevelFilesTest, OnlyRegularFilesDirectlyInTheFolderCount)
{
    // The folder's own path holds ".lvl": its config.xml must stay a config file,
    // although its bytes would make a level.
    const fs::path dir = _temp / "my.lvl.folder";
    fs::create_directories(dir / "sub.lvl");
    put(dir / "config.xml", level("config", 9));
    put(dir / "sub.lvl" / "04.lvl", level("04", 4));
    fs::create_directory_symlink(dir / "sub.lvl", dir / "link.lvl");
    fs::create_symlink(dir / "missing", dir / "dangling.lvl");
    // Opening a pipe that has no writer for reading normally blocks, so a reader that did not
    // check the file type first could hang here.
    ASSERT_EQ(::mkfifo((dir / "pipe.lvl").c_str(), 0600), 0);
    put(dir / "05.lvl", level("05", 5));

    EXPECT_EQ(LevelFiles::readGameLevels(Folder(dir, Folder::Access::ReadOnly)), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"05"}));

    // A shipped folder that is missing adds nothing and says so.
    platform::TraceCapture trace;
    EXPECT_EQ(LevelFiles::readGameLevels(Folder(_temp / "none", Folder::Access::ReadOnly)), 0);
    EXPECT_TRUE(trace.contains("LEVEL FILES NOT READ"));
    EXPECT_EQ(names(), (std::vector<std::string>{"05"}));
}

TEST_F(LevelFilesTest, MalformedFilesAreSkippedAndTheRestLoad)
{
    const std::string good = bytesOf(level("x", 0).encode());
    std::string deep(100, '\x09'); // arrays nested a hundred deep
    // Each step puts a header after the i-th array marker: 0x03 is one dense item ((1 << 1) | 1)
    // and 0x01 an empty associative part. Earlier steps have added two bytes each, so marker i
    // sits at i * 3 and the insertion point is i * 3 + 1: 0, 3, 6 for the first three markers.
    for (int i = 0; i < 100; ++i) {
        deep.insert(static_cast<std::size_t>(i) * 3 + 1, "\x03\x01");
    }
    struct Case {
        const char* file;
        std::string bytes;
        const char* reason;
    };
    // Each reason is a fragment of the expected trace. In "badref", 0x01 announces an object whose
    // traits are a reference to index 0, before any traits have been written. "huge" is one byte
    // over the limit. The last two hold good bytes, so their names alone get them skipped.
    const std::vector<Case> cases = {
        {"empty.lvl", "", "the data ends inside a value"},
        {"truncated.lvl", good.substr(0, good.size() / 2), "AMF3 byte "},
        {"garbage.lvl", "\xFFnot a level", "unknown value marker 0xFF"},
        {"trailing.lvl", good + '\x01', "extra bytes after the value"},
        {"badref.lvl", std::string("\x0A\x01", 2), "traits reference 0"},
        {"deep.lvl", deep, "nest deeper than"},
        {"text.lvl", bytesOf(platform::amf::write("LevelSave")), "not a LevelSave record but \"LevelSave\""},
        {"anonymous.lvl", bytesOf(platform::amf::write(platform::amf::Object())), "an anonymous object"},
        {"animal.lvl", bytesOf(platform::amf::write(platform::amf::Object("SavedAnimal"))),
         "an object of class \"SavedAnimal\""},
        {"huge.lvl", std::string(LevelFiles::MAX_FILE_BYTES + 1, '\x01'), "more than a level file holds"},
        {".lvl", good, "no level name before"},
        {".06.lvl.123-0.tmp", good, "unfinished write"},
    };
    for (const Case& bad : cases) {
        writeRaw(_temp / "app" / bad.file, bad.bytes);
    }
    put(_temp / "app" / "01.lvl", level("01", 1));
    // Sorts after the bad files, which shows that a skipped file does not end the scan.
    put(_temp / "app" / "zz.lvl", level("zz", 2));

    platform::TraceCapture trace;
    EXPECT_EQ(LevelFiles::readGameLevels(_app), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"01", "zz"}));
    const std::vector<std::string> lines = trace.lines();
    // Exactly one line for each bad file, and none for the two good ones.
    EXPECT_EQ(lines.size(), cases.size());
    for (const Case& bad : cases) {
        const std::string path = (_temp / "app" / bad.file).string();
        bool found = false;
        for (const std::string& line : lines) {
            // rfind with position 0 is a starts-with test, so the line must open with the full
            // path of this very file; the reason may stand anywhere after it.
            found = found
                || (line.rfind("LEVEL FILE SKIPPED: " + path + ": ", 0) == 0
                    && line.find(bad.reason) != std::string::npos);
        }
        EXPECT_TRUE(found) << bad.file << " should be skipped for \"" << bad.reason << "\"";
    }

    // A user record must carry its name, as nothing else names it.
    fs::create_directories(_temp / "documents");
    // An empty stored name is fine for a shipped level, which is named after its file, but makes a
    // user record unusable.
    put(_temp / "documents" / "unnamed.lvl", level("", 3));
    put(_temp / "documents" / "named.lvl", level("named", 4));
    trace.clear();
    EXPECT_EQ(LevelFiles::readUserLevels(_documents), 1);
    EXPECT_EQ(names(), (std::vector<std::string>{"01", "zz", "named"}));
    EXPECT_TRUE(trace.contains("unnamed.lvl: the record has no level name"));
}

TEST_F(LevelFilesTest, TablesOfTheWrongShapeAreMadeToFitWithATrace)
{
    LevelSave shortTables = level("", 1);
    // Nine columns, the first with a single id and the others with ten, which the trace reports as
    // "1 to 10".
    shortTables.pipeTypes.resize(9);
    shortTables.pipeTypes[0] = {"bend2"};
    shortTables.terrainTypes.clear();
    // An empty threat list is valid and must not add a line to the trace.
    shortTables.threats.farmerThreatForFine = {};
    put(_temp / "app" / "03.lvl", shortTables);
    put(_temp / "app" / "04.lvl", level("", 2));

    platform::TraceCapture trace;
    EXPECT_EQ(LevelFiles::readGameLevels(_app), 2);
    auto read = LoadedLevels::getLevelByName("03");
    ASSERT_NE(read, nullptr);
    ASSERT_EQ(read->pipeTypes.size(), 11u);
    EXPECT_EQ(read->pipeTypes[0], (std::vector<std::string>{"bend2", "noTile", "noTile", "noTile", "noTile",
                                                             "noTile", "noTile", "noTile", "noTile", "noTile"}));
    EXPECT_EQ(read->terrainTypes, LevelSave::Table(11, std::vector<std::string>(10, "NoTerrain")));
    const std::string path = (_temp / "app" / "03.lvl").string();
    // Comparing the whole list also proves that the well-formed 04.lvl left no trace.
    EXPECT_EQ(trace.lines(), (std::vector<std::string>{
                                 "LEVEL FILE REPAIRED: " + path
                                     + ": pipeTypes: 9 column(s) of 1 to 10 id(s), not 11 x 10; padded with "
                                       "\"noTile\" and cut to 11 x 10",
                                 "LEVEL FILE REPAIRED: " + path
                                     + ": terrainTypes: 0 column(s) of 0 id(s), not 11 x 10; padded with "
                                       "\"NoTerrain\" and cut to 11 x 10",
                             }));
}

TEST_F(LevelFilesTest, SavedLevelsAreWrittenWholeAndReadBack)
{
    put(_temp / "app" / "01.lvl", level("01", 1));
    const std::string shipped = readRaw(_temp / "app" / "01.lvl");

    const LevelSave first = level("01", 11);
    // Saved twice under one name: the second save has to replace the first file completely.
    ASSERT_TRUE(LevelFiles::saveLevel(first, _documents));
    LevelSave second = level("01", 12);
    second.effects = {{"BirdRoosting", 3, 3}};
    ASSERT_TRUE(LevelFiles::saveLevel(second, _documents));
    ASSERT_TRUE(LevelFiles::saveLevel(level("new", 13), _documents));

    // Both files whole, nothing left beside them, the shipped file untouched.
    auto listing = _documents.list();
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing.value(), (std::vector<std::string>{"01.lvl", "new.lvl"}));
    EXPECT_EQ(readRaw(_temp / "documents" / "01.lvl"), bytesOf(second.encode()));
    EXPECT_EQ(readRaw(_temp / "app" / "01.lvl"), shipped);

    // Start-up order: the user's 01 takes the shipped one's place, "new" follows.
    EXPECT_EQ(LevelFiles::readGameLevels(_app), 1);
    // Sorting comes before the user levels are read; the user's 01 then inherits a settled place
    // and "new" stays last.
    LoadedLevels::sortLevels();
    EXPECT_EQ(LevelFiles::readUserLevels(_documents), 2);
    EXPECT_EQ(names(), (std::vector<std::string>{"01", "new"}));
    EXPECT_EQ(*LoadedLevels::getLevelByName("01"), second);
}

TEST_F(LevelFilesTest, LevelNamesPassTheFileNameChecks)
{
    // The last two cases are a control character encoded as two UTF-8 bytes (U+0085) and a name
    // one byte too long: 197 plus the four of ".lvl" is 201, while 196 below still passes with
    // 200.
    for (const std::string& refused :
         {std::string(), std::string("a/b"), std::string("a\\b"), std::string("../up"), std::string("tab\there"),
          std::string("bell\x07"), std::string("del\x7F"), std::string("c1\xC2\x85"), std::string(197, 'x')}) {
        platform::TraceCapture trace;
        EXPECT_FALSE(LevelFiles::fileNameForLevel(refused)) << refused;
        EXPECT_FALSE(LevelFiles::saveLevel(level(refused, 0), _documents)) << refused;
        EXPECT_TRUE(trace.contains("LEVEL NOT SAVED")) << refused;
    }
    // The folder may be absent or empty; either way no refused save has left a file.
    EXPECT_FALSE(fs::exists(_temp / "documents") && !fs::is_empty(_temp / "documents"));

    for (const std::string& accepted : {std::string("01"), std::string("My level (2)"), std::string("\xC3\xA9t\xC3\xA9"),
                                        std::string(".hidden"), std::string(196, 'x')}) {
        auto fileName = LevelFiles::fileNameForLevel(accepted);
        ASSERT_TRUE(fileName) << fileName.error();
        EXPECT_EQ(fileName.value(), accepted + ".lvl");
        EXPECT_TRUE(LevelFiles::saveLevel(level(accepted, 0), _documents)) << accepted;
    }
    // All five saved names load again, including the one that starts with a dot.
    EXPECT_EQ(LevelFiles::readUserLevels(_documents), 5);
}

TEST_F(LevelFilesTest, AFailedWriteIsReportedAndKeepsTheOldFile)
{
    // A plain file where a parent folder is needed, so the folder below it cannot be created.
    writeRaw(_temp / "not a folder", "");
    platform::TraceCapture trace;
    platform::Status blocked =
        LevelFiles::saveLevel(level("01", 1), Folder(_temp / "not a folder" / "documents", Folder::Access::Writable));
    EXPECT_FALSE(blocked);
    EXPECT_TRUE(trace.contains("LEVEL NOT SAVED: " + blocked.error())) << blocked.error();

    ASSERT_TRUE(LevelFiles::saveLevel(level("01", 1), _documents));
    const std::string old = readRaw(_temp / "documents" / "01.lvl");
    {
        platform::TraceCapture quiet;
        testing_support::FullDisk full(64);
        EXPECT_FALSE(LevelFiles::saveLevel(level("01", 2), _documents));
    }
    EXPECT_EQ(readRaw(_temp / "documents" / "01.lvl"), old);
    auto listing = _documents.list();
    ASSERT_TRUE(listing);
    EXPECT_EQ(listing.value(), (std::vector<std::string>{"01.lvl"}));
}

} // namespace
} // namespace zozizav
