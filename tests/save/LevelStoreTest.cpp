/*
 * Exercises the level list that LoadedLevels shares across the process: adding, finding by name
 * and sorting. The list outlives a test, so the fixture empties it before and after each one.
 * Names identify records, and their order is the list's order, which is what names() reads back.
 */
#include "save/LoadedLevels.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace zozizav {
namespace {

class LevelStoreTest : public ::testing::Test {
protected:
    void SetUp() override { LoadedLevels::getLevels().clear(); }
    void TearDown() override { LoadedLevels::getLevels().clear(); }

    static std::shared_ptr<LevelSave> level(const std::string& name, int maxLeaks = 0)
    {
        auto record = std::make_shared<LevelSave>();
        record->name = name;
        record->maxLeaks = maxLeaks;
        return record;
    }

    static std::vector<std::string> names()
    {
        std::vector<std::string> out;
        for (const auto& record : LoadedLevels::getLevels()) {
            out.push_back(record->name);
        }
        return out;
    }
};

TEST_F(LevelStoreTest, AddReplacesInPlaceOrAppends)
{
    LoadedLevels::addLevel(level("02"));
    LoadedLevels::addLevel(level("01"));
    LoadedLevels::addLevel(level("03"));
    // Same name, other maxLeaks: this record takes over index 1 and the list does not grow.
    auto replacement = level("01", 4);
    LoadedLevels::addLevel(replacement);
    LoadedLevels::addLevel(level("new"));

    EXPECT_EQ(names(), (std::vector<std::string>{"02", "01", "03", "new"}));
    // The stored object itself is handed out, at its place.
    EXPECT_EQ(LoadedLevels::getLevelByName("01"), replacement);
    EXPECT_EQ(LoadedLevels::getLevelIndexByName("01"), 1);
    EXPECT_EQ(LoadedLevels::getLevelIndexByName("new"), 3);
    EXPECT_EQ(LoadedLevels::getLevelByName("04"), nullptr);
    EXPECT_EQ(LoadedLevels::getLevelIndexByName("04"), -1);
    EXPECT_EQ(LoadedLevels::getLevelIndexByName(""), -1);

    EXPECT_THROW(LoadedLevels::addLevel(nullptr), std::logic_error);
}

TEST_F(LevelStoreTest, SortsByCharacterCodes)
{
    // The last name is a two-byte UTF-8 letter; its first byte, 0xC3, counts as 195 and so comes
    // after b at 98.
    for (const char* name : {"b", "2", "10", "a", "B", "A", "01", "1", "_", "\xC3\xA9"}) {
        LoadedLevels::addLevel(level(name));
    }
    LoadedLevels::sortLevels();
    // Digits sort one by one from the left, upper case before lower case,
    // and a non-ASCII letter after every ASCII one.
    EXPECT_EQ(names(), (std::vector<std::string>{"01", "1", "10", "2", "A", "B", "_", "a", "b", "\xC3\xA9"}));
    // It was added at index 1, so the lookup has to follow the sorted order.
    EXPECT_EQ(LoadedLevels::getLevelIndexByName("2"), 3);
}

} // namespace
} // namespace zozizav
