/*
 * Exercises KeyValueStore against real SQLite files in a temporary folder, and checks persistence
 * by reading through a second handle on the same name. The fixture points the storage variable at
 * that folder, so a store opened by name alone and one given an explicit Folder land in the same
 * place. The failure tests first spoil the file, the folder or the disk, then check the return
 * value, the trace line and what a later read gives. A TraceCapture has to be alive before the
 * call whose report it should hold.
 */
#include "platform/storage/KeyValueStore.hpp"
#include "platform/system/Trace.hpp"

#include "TemporaryFolder.hpp"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;
using testing_support::FullDisk;
using testing_support::readRaw;
using testing_support::ScopedEnvironment;
using testing_support::TemporaryFolder;
using testing_support::testFolderNames;
using testing_support::writeRaw;
namespace fs = std::filesystem;
using Value = KeyValueStore::Value;

namespace {

// Member order matters: temp comes first because the other two take their path from it, and it is
// destroyed last, after the variable has been restored. gtest runs SetUp once all three exist, so
// the variable is already set when the folder names are configured.
class KeyValueStoreTest : public ::testing::Test {
protected:
    void SetUp() override { Folders::configure(testFolderNames()); }

    TemporaryFolder temp;
    // This has to be the storage variable named in testFolderNames(); with another name, stores
    // opened without a Folder would not land under temp.
    ScopedEnvironment storage{"TESTGAME_STORAGE_DIR", (temp / "storage").string()};
    Folder folder{temp / "storage", Folder::Access::Writable};

    // The path is spelled out here instead of being asked of the store, so a changed folder or
    // extension makes a test fail.
    fs::path storeFile(const std::string& name) const { return temp / ("storage/" + name + ".sqlite"); }
};

// Makes a SQLite database by hand, as another program might.
void makeDatabase(const fs::path& file, const char* sql)
{
    // sqlite3_open creates the file only if it is missing, so this also serves to run SQL on an
    // existing store. A failed ASSERT leaves only this function; the calling test carries on.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    // Closing releases the file before a store opens it or its bytes are read.
    sqlite3_close(db);
}

} // namespace

// The values include pairs that loose typing would blur: true and 1, false and 0, 3.0 and an
// integer, "42" and the number 42. The string with a nul is built with its length, 3, because a
// plain literal would end after the "a".
TEST_F(KeyValueStoreTest, ValuesKeepTheirKindAcrossReopening)
{
    const std::vector<std::pair<std::string, Value>> values = {
        {"muteSFX", Value(true)},
        {"muteMusic", Value(false)},
        {"zero", Value(std::int64_t(0))},
        {"one", Value(std::int64_t(1))},
        {"HighestUnlockedLevel", Value(std::int64_t(12))},
        {"negative", Value(std::int64_t(-7))},
        {"huge", Value(std::numeric_limits<std::int64_t>::max())},
        {"whole double", Value(3.0)},
        {"fraction", Value(-0.125)},
        {"infinity", Value(std::numeric_limits<double>::infinity())},
        {"text", Value(std::string("Gas \xE2\x9C\x93 pipe"))},
        {"empty text", Value(std::string())},
        {"digits", Value(std::string("42"))},
        {"with nul", Value(std::string("a\0b", 3))},
        {"", Value(std::string("empty key"))},
    };
    {
        // The inner scope closes this handle, so the reads below come from a newly opened store.
        KeyValueStore store("Settings");
        EXPECT_TRUE(store.persistent());
        for (const auto& [key, value] : values) {
            ASSERT_TRUE(store.set(key, value)) << key;
        }
    }
    EXPECT_TRUE(fs::exists(storeFile("Settings")));
    KeyValueStore reopened("Settings");
    for (const auto& [key, value] : values) {
        auto read = reopened.get(key);
        ASSERT_TRUE(read.has_value()) << key;
        // The index is the variant's kind. Checking it apart from the value makes a failure say
        // whether the kind or the content was lost.
        EXPECT_EQ(read->index(), value.index()) << key;
        EXPECT_EQ(*read, value) << key;
    }
    // A NaN keeps its kind too, though SQLite has no NaN.
    ASSERT_TRUE(reopened.set("nan", Value(std::nan(""))));
    auto nan = KeyValueStore("Settings").get("nan");
    ASSERT_TRUE(nan && std::holds_alternative<double>(*nan));
    // A NaN is unequal even to itself, so it cannot go into the list above, where values are
    // compared with ==.
    EXPECT_TRUE(std::isnan(std::get<double>(*nan)));
}

TEST_F(KeyValueStoreTest, ChangesReplaceRemoveAndClearPersistently)
{
    // Two handles stay open on one name while changes alternate between them. Each must see what
    // the other wrote, which a handle answering from its own stale copy would not.
    KeyValueStore a("Game", folder);
    KeyValueStore b("Game", folder);
    KeyValueStore other("Other", folder);
    ASSERT_TRUE(a.set("level", Value(std::int64_t(3))));
    ASSERT_TRUE(other.set("level", Value(std::int64_t(99))));
    EXPECT_EQ(b.get("level"), Value(std::int64_t(3))) << "two handles on one name share the data";
    ASSERT_TRUE(b.set("level", Value(std::string("three"))));
    EXPECT_EQ(a.get("level"), Value(std::string("three"))) << "a new value replaces the kind too";
    EXPECT_FALSE(a.has("missing"));
    EXPECT_EQ(a.get("missing"), std::nullopt);

    ASSERT_TRUE(a.set("keep", Value(true)));
    ASSERT_TRUE(a.remove("level"));
    // Removing a key that does not exist counts as success.
    ASSERT_TRUE(a.remove("never there"));
    EXPECT_FALSE(b.has("level"));
    EXPECT_TRUE(b.has("keep"));

    ASSERT_TRUE(b.clear());
    EXPECT_FALSE(KeyValueStore("Game", folder).has("keep")) << "a clear reaches the disk";
    EXPECT_EQ(KeyValueStore("Other", folder).get("level"), Value(std::int64_t(99))) << "other stores are left";
    ASSERT_TRUE(b.set("after", Value(1.5))) << "a cleared handle stays usable";
    EXPECT_EQ(KeyValueStore("Game", folder).get("after"), Value(1.5));
}

TEST_F(KeyValueStoreTest, ADamagedStoreFileIsMovedAsideAndPlayGoesOn)
{
    // One way to spoil a store file: make writes the bad file at the path it is given, and reason
    // is text that the trace must contain.
    struct Damage {
        const char* what;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const std::vector<Damage> damages = {
        {"text", [](const fs::path& f) { writeRaw(f, "this is not a database at all, just some bytes"); },
         "not a database"},
        {"another program's database",
         [](const fs::path& f) { makeDatabase(f, "CREATE TABLE prefs (name TEXT, data BLOB)"); },
         "not a saved-data file"},
        {"a later format", [](const fs::path& f) { makeDatabase(f, "PRAGMA application_id = 1515869014; PRAGMA "
                                                                   "user_version = 7; CREATE TABLE entries (k)"); },
         "format version 7"},
        {"truncated",
         [](const fs::path& f) {
             {
                 KeyValueStore store("Cut", Folder(f.parent_path(), Folder::Access::Writable));
                 // The values alone come to 200 * 100 = 20,000 bytes, so the database spans
                 // several pages and losing half of it does real harm.
                 for (int i = 0; i < 200; ++i) {
                     ASSERT_TRUE(store.set("key" + std::to_string(i), Value(std::string(100, 'v'))));
                 }
             }
             fs::path cut = f.parent_path() / "Cut.sqlite";
             std::string bytes = readRaw(cut);
             fs::remove(cut);
             // A SQLite file is a whole number of pages, so half its size plus 100 bytes ends
             // inside a page, not on a boundary.
             writeRaw(f, bytes.substr(0, bytes.size() / 2 + 100));
         },
         ""},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.what);
        // Each round starts from an empty folder, otherwise a .corrupt file from the round before
        // could satisfy the checks.
        fs::remove_all(temp / "storage");
        fs::create_directories(temp / "storage");
        fs::path file = storeFile("Settings");
        damage.make(file);
        // Read before the store opens, because opening moves the file aside; the moved copy is
        // compared with these bytes.
        std::string damaged = readRaw(file);

        TraceCapture traces;
        KeyValueStore store("Settings");
        EXPECT_TRUE(store.persistent());
        EXPECT_TRUE(traces.contains("Settings.sqlite.corrupt")) << (traces.lines().empty() ? "" : traces.lines()[0]);
        EXPECT_TRUE(traces.contains(damage.reason));
        EXPECT_EQ(readRaw(fs::path(file.string() + ".corrupt")), damaged) << "kept as it was";
        // The truncated case did hold a key1, so this also shows that the new store starts empty
        // and takes nothing over from the damaged one.
        EXPECT_FALSE(store.has("key1"));
        ASSERT_TRUE(store.set("fresh", Value(true)));
        EXPECT_EQ(KeyValueStore("Settings").get("fresh"), Value(true)) << "the new store lasts";
    }
}

TEST_F(KeyValueStoreTest, AFailedWriteIsReportedAndKeepsTheOldValue)
{
    KeyValueStore store("Settings");
    ASSERT_TRUE(store.set("HighestUnlockedLevel", Value(std::int64_t(4))));
    bool saved = true;
    TraceCapture traces;
    {
        // With a limit of 0 bytes any write to a regular file fails. The scope ends before the
        // checks, because test output sent to a file would fail as well.
        FullDisk full(0);
        saved = store.set("HighestUnlockedLevel", Value(std::int64_t(5)));
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(traces.contains("cannot save \"HighestUnlockedLevel\"")) << ::testing::PrintToString(traces.lines());
    // A second handle reads 4 from the file, so the failed write of 5 left no trace there.
    EXPECT_EQ(KeyValueStore("Settings").get("HighestUnlockedLevel"), Value(std::int64_t(4)));
    EXPECT_TRUE(store.set("HighestUnlockedLevel", Value(std::int64_t(6)))) << "the handle recovers";
}

TEST_F(KeyValueStoreTest, WithoutAUsableFolderValuesLiveInMemoryAndEveryChangeSaysSo)
{
    writeRaw(temp / "blocker", "a file where the folder should be");
    // A path below a regular file cannot be created, not even by root. This variable is restored
    // before the fixture's own, so the two scopes nest.
    ScopedEnvironment blocked("TESTGAME_STORAGE_DIR", (temp / "blocker/testgame").string());
    TraceCapture traces;
    KeyValueStore store("Settings");
    EXPECT_FALSE(store.persistent());
    EXPECT_TRUE(traces.contains("memory only"));
    traces.clear();
    // The return value tells whether the change was saved, not whether it took effect: it is false
    // here, yet get returns the new value.
    EXPECT_FALSE(store.set("muteMusic", Value(true)));
    EXPECT_TRUE(traces.contains("not saved"));
    EXPECT_EQ(store.get("muteMusic"), Value(true)) << "play goes on with the value";
}

TEST_F(KeyValueStoreTest, AStoreNameThatIsNoFileNameIsAProgrammingError)
{
    EXPECT_THROW(KeyValueStore("../Settings"), std::logic_error);
    EXPECT_THROW(KeyValueStore(""), std::logic_error);
    // 195 characters plus the seven of ".sqlite" make a file name of 202.
    EXPECT_THROW(KeyValueStore(std::string(195, 'x')), std::logic_error) << "too long with its extension";
}

TEST_F(KeyValueStoreTest, AValueOfAnUnknownKindReadsAsNothing)
{
    {
        KeyValueStore store("Settings");
        ASSERT_TRUE(store.set("good", Value(std::int64_t(1))));
    }
    // A row is key, kind number and value. The first has kind 9, the second pairs kind 1 with a
    // text; both must read as nothing without spoiling the good row beside them.
    makeDatabase(storeFile("Settings"), "INSERT INTO entries VALUES ('odd', 9, 1), ('mixed', 1, 'text')");
    TraceCapture traces;
    KeyValueStore store("Settings");
    EXPECT_EQ(store.get("odd"), std::nullopt);
    EXPECT_EQ(store.get("mixed"), std::nullopt);
    EXPECT_TRUE(traces.contains("unreadable"));
    EXPECT_EQ(store.get("good"), Value(std::int64_t(1)));
}
