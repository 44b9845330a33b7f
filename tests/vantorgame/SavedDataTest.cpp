/*
 * Checks that saved values outlive the handle that wrote them, come back with the kind they were
 * stored as, and can be removed singly or all at once. Before each test the fixture points the
 * storage at a directory of its own through an environment variable, and it deletes that directory
 * afterwards. Opening another SavedData with the same name shows what has reached the store and
 * not just the first handle.
 */
#include "vantorgame/SavedData.hpp"

#include "platform/storage/Folders.hpp"
#include "shell/AppSession.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

using namespace zozizav;

namespace {

class SavedDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the path, so tests run in parallel processes do not
        // delete each other's files.
        _dir = std::filesystem::path(ZZ_BUILD_DIR) / "tmp" /
               ("saved-data-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that was killed never reached TearDown, so its leftovers go first.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        platform::Folders::configure(AppSession::folderNames());
        ::setenv("ZOZIZAV_STORAGE_DIR", _dir.c_str(), 1);
    }
    void TearDown() override
    {
        ::unsetenv("ZOZIZAV_STORAGE_DIR");
        std::filesystem::remove_all(_dir);
    }
    std::filesystem::path _dir;
};

} // namespace

TEST_F(SavedDataTest, ReadWithADefaultStoresTheDefault)
{
    SavedData data("Zozizav");
    EXPECT_FALSE(data.hasData("muteMusic"));
    EXPECT_EQ(data.getData("muteMusic", false), SavedData::Value(false));
    EXPECT_TRUE(data.hasData("muteMusic"));
    EXPECT_EQ(SavedData("Zozizav").getData("muteMusic"), SavedData::Value(false));

    // Without a default a missing key reads as nullopt, and the read does not create the key.
    EXPECT_EQ(data.getData("tutorialMessages"), std::nullopt);
    EXPECT_FALSE(data.hasData("tutorialMessages"));
}

TEST_F(SavedDataTest, ValuesKeepTheirKindAcrossHandles)
{
    {
        SavedData data("Zozizav");
        data.setData("muteSFX", true);
        data.setData("HighestUnlockedLevel", 7);
        data.setData("tutorialMessages", "a,b");
        data.setData("ratio", 0.25);
    }
    SavedData again("Zozizav");
    EXPECT_EQ(again.getData("muteSFX"), SavedData::Value(true));
    EXPECT_EQ(again.getData("HighestUnlockedLevel"), SavedData::Value(std::int64_t(7)));
    EXPECT_EQ(again.getData("tutorialMessages"), SavedData::Value(std::string("a,b")));
    EXPECT_EQ(again.getData("ratio"), SavedData::Value(0.25));
    // Reads of another kind give the kind's zero.
    EXPECT_EQ(again.getInt("tutorialMessages", 3), 0);
    // The default differs from the expected result here, which shows that a default stands in for
    // a missing key and not for a value of another kind.
    EXPECT_FALSE(again.getBool("HighestUnlockedLevel", true));
    EXPECT_EQ(again.getString("muteSFX", "x"), "");
    EXPECT_EQ(again.getInt("HighestUnlockedLevel", 0), 7);

    // Setting nullopt removes the key.
    again.setData("muteSFX", std::nullopt);
    EXPECT_FALSE(SavedData("Zozizav").hasData("muteSFX"));
}

TEST_F(SavedDataTest, ClearAllDataEmptiesTheStoreAndKeepsTheHandle)
{
    SavedData data("Zozizav");
    data.setData("level0Played", true);
    data.clearAllData();
    EXPECT_FALSE(SavedData("Zozizav").hasData("level0Played"));
    EXPECT_EQ(data.getData("level0Played"), std::nullopt);
    EXPECT_FALSE(data.hasData("level0Played"));
    data.setData("level0Passed", true);
    EXPECT_TRUE(SavedData("Zozizav").getBool("level0Passed", false));

    data.destroy();
    // After destroy() even the given default is not returned.
    EXPECT_EQ(data.getData("level0Passed", false), std::nullopt);
}
