/*
 * Checks that removeItem edits the caller's list in place while pickRandom and randomize leave
 * theirs alone, with scripted draws making the random results repeatable.
 */
#include "utils/ArrayUtils.hpp"

#include "platform/system/Random.hpp"
#include "platform/system/Services.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace zozizav;

TEST(ArrayUtils, RemoveItemTakesOnlyTheFirstOccurrence)
{
    std::vector<std::string> list{"a", "b", "a", "c"};
    ArrayUtils::removeItem(std::string("a"), list);
    EXPECT_EQ(list, (std::vector<std::string>{"b", "a", "c"}));
    ArrayUtils::removeItem(std::string("zzz"), list);
    EXPECT_EQ(list.size(), 3u);
}

TEST(ArrayUtils, RemoveItemTreatsZeroAndEmptyTextAsItems)
{
    std::vector<int> numbers{3, 0, 5, 0};
    ArrayUtils::removeItem(0, numbers);
    EXPECT_EQ(numbers, (std::vector<int>{3, 5, 0}));
    std::vector<std::string> texts{"x", "", "y"};
    ArrayUtils::removeItem(std::string(), texts);
    EXPECT_EQ(texts, (std::vector<std::string>{"x", "y"}));
}

TEST(ArrayUtils, RemoveItemOfNoObjectLeavesTheList)
{
    auto a = std::make_shared<int>(1);
    std::vector<std::shared_ptr<int>> list{a, nullptr, a};
    // A null pointer means no object, so the call changes nothing even though the list holds a
    // null. Zero and empty text, by contrast, are removed like other values.
    ArrayUtils::removeItem(std::shared_ptr<int>(), list);
    EXPECT_EQ(list.size(), 3u);
    ArrayUtils::removeItem(a, list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], nullptr);
    EXPECT_EQ(list[1], a);
}

TEST(ArrayUtils, PickRandomAndRandomizeUseScriptedDraws)
{
    // pickRandom turns 0.74 x 4 = 2.96 into index 2. The empty list takes no draw, which leaves
    // four values for randomize: one per item, even for the last, where no choice remains. An
    // extra draw anywhere would shift the later results.
    auto random = std::make_shared<platform::ScriptedRandom>(
        std::initializer_list<double>{0.74, /* randomize: */ 0.5, 0.0, 0.99, 0.0});
    platform::ServicesScope scope({nullptr, random, nullptr});
    const std::vector<char> list{'a', 'b', 'c', 'd'};

    EXPECT_EQ(ArrayUtils::pickRandom(list), 'c');
    EXPECT_EQ(ArrayUtils::pickRandom(std::vector<char>{}), std::nullopt);
    // 0.5 of four -> c; 0.0 of {a, b, d} -> a; 0.99 of {b, d} -> d; then b.
    EXPECT_EQ(ArrayUtils::randomize(list), (std::vector<char>{'c', 'a', 'd', 'b'}));
    EXPECT_EQ(list, (std::vector<char>{'a', 'b', 'c', 'd'}));
    EXPECT_EQ(random->remaining(), 0u);
}
