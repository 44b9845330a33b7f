/*
 * Checks where the game's folders are found and how files are listed, read and replaced inside
 * them. Folders works out three locations from the configured names and the environment, and hands
 * out Folder objects that do the file work and return errors as values. The fixture points HOME at
 * a temporary folder and clears the other variables, so a test starts from the defaults and sets
 * only what it is about. Many checks look at the disk directly as well, to see what a call left
 * behind.
 */
#include "platform/storage/Folder.hpp"
#include "platform/storage/Folders.hpp"
#include "platform/system/Trace.hpp"

#include "TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

using namespace platform;
using testing_support::FullDisk;
using testing_support::readRaw;
using testing_support::ScopedEnvironment;
using testing_support::TemporaryFolder;
using testing_support::testFolderNames;
using testing_support::writeRaw;
namespace fs = std::filesystem;

namespace {

// Every test runs with a home of its own, so no real folder is ever touched.
class FolderTest : public ::testing::Test {
protected:
    // The names are kept for the whole process, so each test sets them again instead of relying on
    // an earlier one.
    void SetUp() override { Folders::configure(testFolderNames()); }

    // Declared first because home is built from its path. Destruction runs backwards, so the
    // environment is restored before the folder goes away.
    TemporaryFolder temp;
    ScopedEnvironment home{"HOME", temp.path().string()};
    ScopedEnvironment xdgData{"XDG_DATA_HOME", std::nullopt};
    ScopedEnvironment xdgDocuments{"XDG_DOCUMENTS_DIR", std::nullopt};
    ScopedEnvironment appOverride{"TESTGAME_APP_DIR", std::nullopt};
    ScopedEnvironment documentsOverride{"TESTGAME_DOCUMENTS_DIR", std::nullopt};
    ScopedEnvironment storageOverride{"TESTGAME_STORAGE_DIR", std::nullopt};

    std::vector<std::string> entries(const fs::path& dir)
    {
        std::vector<std::string> names;
        // Takes in everything, hidden files and subfolders too, so leftovers that Folder::list
        // might skip are still seen. The iterator has no fixed order, hence the sort.
        for (const auto& entry : fs::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }
};

} // namespace

TEST_F(FolderTest, DefaultLocationsFollowHomeAndXdg)
{
    EXPECT_EQ(Folders::documents().path(), temp / "Documents/Testgame");
    EXPECT_EQ(Folders::storage().path(), temp / ".local/share/testgame");
    {
        // These overrides end with the inner block, so the next block starts from the defaults
        // again.
        ScopedEnvironment data("XDG_DATA_HOME", (temp / "data").string());
        ScopedEnvironment documents("XDG_DOCUMENTS_DIR", (temp / "Docs").string());
        EXPECT_EQ(Folders::storage().path(), temp / "data/testgame");
        // The XDG variables name a base folder to which the game's own name is added. The
        // TESTGAME_ overrides in the next test name the final folder, with nothing added.
        EXPECT_EQ(Folders::documents().path(), temp / "Docs/Testgame");
    }
    {
        // A relative XDG folder is ignored, as the base folder rules say.
        ScopedEnvironment data("XDG_DATA_HOME", "relative/data");
        EXPECT_EQ(Folders::storage().path(), temp / ".local/share/testgame");
    }
    fs::path exeDir = Folders::executableDirectory();
    fs::path app = Folders::application().path();
    // Either place is valid: "app" beside the program, or share/testgame next to the program's own
    // folder.
    EXPECT_TRUE(app == exeDir / "app" || app == exeDir.parent_path() / "share/testgame") << app;
    EXPECT_FALSE(Folders::application().writable());
    EXPECT_TRUE(Folders::documents().writable());
    EXPECT_TRUE(Folders::storage().writable());
    // Looking a folder up creates nothing.
    EXPECT_TRUE(entries(temp.path()).empty());
}

TEST_F(FolderTest, OverridesWinAndWritableFoldersAppearOnFirstUse)
{
    ScopedEnvironment app("TESTGAME_APP_DIR", (temp / "app").string());
    ScopedEnvironment documents("TESTGAME_DOCUMENTS_DIR", (temp / "docs/nested").string());
    ScopedEnvironment storage("TESTGAME_STORAGE_DIR", (temp / "store").string());
    EXPECT_EQ(Folders::application().path(), temp / "app");
    EXPECT_EQ(Folders::documents().path(), temp / "docs/nested");
    EXPECT_EQ(Folders::storage().path(), temp / "store");

    // Listing is already a first use: it creates the folder together with its missing parent and
    // succeeds with no names.
    auto listed = Folders::documents().list();
    ASSERT_TRUE(listed.ok()) << listed.error();
    EXPECT_TRUE(listed.value().empty());
    EXPECT_TRUE(fs::is_directory(temp / "docs/nested"));
    EXPECT_TRUE(Folders::storage().write("0Win.png", "png").ok());
    EXPECT_EQ(readRaw(temp / "store/0Win.png"), "png");

    // The application folder is never created and never written.
    auto appListed = Folders::application().list();
    EXPECT_FALSE(appListed.ok());
    EXPECT_NE(appListed.error().find("does not exist"), std::string::npos) << appListed.error();
    // Now the folder exists, so the write below can only fail for being read only, not for a
    // missing folder.
    fs::create_directory(temp / "app");
    Status refused = Folders::application().write("config.xml", "<config/>");
    EXPECT_FALSE(refused.ok());
    EXPECT_NE(refused.error().find("read only"), std::string::npos) << refused.error();
    EXPECT_FALSE(fs::exists(temp / "app/config.xml"));
}

TEST_F(FolderTest, NamesThatAreNotPlainAreRefusedAndTheGivenOnesKept)
{
    const auto names = testFolderNames();
    struct Case {
        const char* what;
        Folders::Settings settings;
    };
    // Each row has one bad value among the data name, the documents name and the three override
    // names, so a throw can be traced to that value.
    const std::vector<Case> cases = {
        {"a data name with a separator", {"a/b", "Testgame", "A", "D", "S"}},
        {"a documents name that climbs", {"testgame", "..", "A", "D", "S"}},
        {"an empty data name", {"", "Testgame", "A", "D", "S"}},
        {"an empty documents name", {"testgame", "", "A", "D", "S"}},
        {"no application override", {"testgame", "Testgame", "", "D", "S"}},
        {"no documents override", {"testgame", "Testgame", "A", "", "S"}},
        {"no storage override", {"testgame", "Testgame", "A", "D", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_THROW(Folders::configure(c.settings), std::logic_error) << c.what;
    }
    // A refused configure must change nothing. The rows carry override names of their own, such as
    // "S", so a partly stored row would show up here.
    EXPECT_EQ(Folders::settings().documentsName, names.documentsName);
    EXPECT_EQ(Folders::settings().storageOverride, names.storageOverride);
    EXPECT_EQ(Folders::documents().path(), temp / "Documents/Testgame");
}

// In a fresh process of its own, where no names were given yet.
TEST(FoldersUnnamed, AskingBeforeTheNamesAreGivenIsAProgrammingError)
{
    // The threadsafe style starts the test program anew for each child and runs only this test in
    // it. A plain fork would inherit names configured by tests that ran earlier. For the same
    // reason the test does not use the fixture, whose SetUp configures them.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto asks = [](Folder (*ask)()) {
        try {
            (void)ask();
        } catch (const std::logic_error&) {
            std::exit(7);
        }
        // Without the exception the child ends with 0, which does not match the expected 7, so a
        // missing throw fails the test.
        std::exit(0);
    };
    EXPECT_EXIT(asks(&Folders::application), ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(asks(&Folders::documents), ::testing::ExitedWithCode(7), "");
    EXPECT_EXIT(asks(&Folders::storage), ::testing::ExitedWithCode(7), "");
}

TEST_F(FolderTest, ListsRegularFilesSortedByName)
{
    Folder folder(temp / "levels", Folder::Access::Writable);
    for (const char* name : {"10.lvl", "02.lvl", "B.txt", "a.txt", "01.lvl"}) {
        ASSERT_TRUE(folder.write(name, name).ok());
    }
    fs::create_directory(temp / "levels/subfolder");
    // A folder that is named like a level, to show that the kind of entry decides and not its
    // ending.
    fs::create_directory(temp / "levels/sub.lvl");
    writeRaw(temp / "levels/bad\nname.lvl", "x");
    fs::create_symlink(temp / "levels/01.lvl", temp / "levels/link.lvl");

    TraceCapture traces;
    auto listed = folder.list();
    ASSERT_TRUE(listed.ok()) << listed.error();
    // The order is by byte value, so "B.txt" comes before "a.txt". The link counts because it
    // leads to a regular file; both folders and the name with a line feed are left out, the latter
    // with a trace.
    EXPECT_EQ(listed.value(), (std::vector<std::string>{"01.lvl", "02.lvl", "10.lvl", "B.txt", "a.txt", "link.lvl"}));
    EXPECT_TRUE(traces.contains("control character"));

    ASSERT_TRUE(folder.write("subfolder/inner.lvl", "in").ok());
    auto inner = folder.list("subfolder");
    ASSERT_TRUE(inner.ok());
    EXPECT_EQ(inner.value(), std::vector<std::string>{"inner.lvl"});
    EXPECT_FALSE(folder.list("../").ok());
    EXPECT_FALSE(folder.list("missing").ok());
}

TEST_F(FolderTest, ReadsAndReplacesWholeFiles)
{
    Folder folder(temp.path(), Folder::Access::Writable);
    // Zero bytes at the start and in the middle would cut the data short if it were handled as C
    // strings, and 0xFF is not valid text in UTF-8.
    Bytes binary = {0, 1, 2, 0xFF, 0, 'x'};
    ASSERT_TRUE(folder.write("data.bin", binary).ok());
    auto read = folder.read("data.bin");
    ASSERT_TRUE(read.ok()) << read.error();
    EXPECT_EQ(read.value(), binary);

    ASSERT_TRUE(folder.write("data.bin", "shorter").ok());
    EXPECT_EQ(folder.readText("data.bin").value(), "shorter");
    ASSERT_TRUE(folder.write("empty", "").ok());
    // An empty file is a successful read without bytes, not an error.
    EXPECT_TRUE(folder.read("empty").value().empty());
    EXPECT_TRUE(folder.contains("data.bin"));
    EXPECT_FALSE(folder.contains("missing"));
    EXPECT_EQ(entries(temp.path()), (std::vector<std::string>{"data.bin", "empty"})) << "no temporary file left";

    auto missing = folder.read("missing.bin");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("missing.bin"), std::string::npos) << missing.error();
    fs::create_directory(temp / "dir");
    // A folder can exist under the name and still not be readable as a file.
    EXPECT_FALSE(folder.read("dir").ok());
}

TEST_F(FolderTest, RefusesNamesThatWouldLeaveTheFolder)
{
    Folder folder(temp / "inner", Folder::Access::Writable);
    writeRaw(temp / "outside.txt", "keep");
    // The third name goes down before it climbs, and the last two stay inside but are no valid
    // names. Reading, writing and resolving must agree on all of them.
    for (const char* name : {"../outside.txt", "/tmp/x", "a/../../outside.txt", "bad\x01", ""}) {
        EXPECT_FALSE(folder.write(name, "overwritten").ok()) << name;
        EXPECT_FALSE(folder.read(name).ok()) << name;
        EXPECT_FALSE(folder.resolve(name).ok()) << name;
    }
    EXPECT_EQ(readRaw(temp / "outside.txt"), "keep");
}

TEST_F(FolderTest, AFailedWriteLeavesTheOldFileIntact)
{
    Folder folder(temp.path(), Folder::Access::Writable);
    ASSERT_TRUE(folder.write("save.dat", "old contents").ok());
    std::string large(64 * 1024, 'n');
    // Declared outside the block so that the checks run after FullDisk is gone; test output
    // written while it is active could be affected too. It starts as a success, so a failure can
    // only come from the write.
    Status status = Status::success();
    {
        FullDisk full(1024);
        status = folder.write("save.dat", large);
    }
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find("save.dat"), std::string::npos) << status.error();
    // The new contents must not touch the old file until they are complete, so a write that breaks
    // off leaves the old text whole.
    EXPECT_EQ(readRaw(temp / "save.dat"), "old contents");
    EXPECT_EQ(entries(temp.path()), std::vector<std::string>{"save.dat"}) << "the temporary file is removed";

    // A target that is a folder cannot be replaced; nothing is left behind.
    fs::create_directory(temp / "taken");
    EXPECT_FALSE(folder.write("taken", "x").ok());
    EXPECT_TRUE(fs::is_directory(temp / "taken"));
    EXPECT_EQ(entries(temp.path()), (std::vector<std::string>{"save.dat", "taken"}));
}

TEST_F(FolderTest, AFolderThatCannotBeCreatedIsReported)
{
    // A regular file where a parent folder should be: no permission bits needed, so root is refused too.
    writeRaw(temp / "blocker", "file");
    Folder folder(temp / "blocker/zozizav", Folder::Access::Writable);
    // Creating the folder fails because its parent is a file, and the write has to report that
    // instead of throwing.
    Status status = folder.write("0Win.png", "png");
    EXPECT_FALSE(status.ok());
    EXPECT_NE(status.error().find("blocker"), std::string::npos) << status.error();
    EXPECT_FALSE(folder.list().ok());
    // The same obstacle for the static function, which takes a full path and works without a
    // Folder object.
    EXPECT_FALSE(Folder::writeFileAtomically(temp / "blocker/x", Bytes{1}).ok());
    // The file in the way must be neither removed nor replaced to make room for the folder.
    EXPECT_EQ(readRaw(temp / "blocker"), "file");
}
