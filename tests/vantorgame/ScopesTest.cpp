#include "vantorgame/Scopes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zozizav {
namespace {

std::vector<std::string> ended;

struct Level {
    int destroyed = 0;
    void destroy()
    {
        ++destroyed;
        ended.push_back("level object");
        slot.release(this);
    }
    static inline ScopedInstance<Level, Scope::Level> slot;
};

struct RunTable {
    static inline ScopedInstance<RunTable, Scope::Run> slot;
};

class ScopesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Scopes::end(Scope::Run);
        ended.clear();
    }
    void TearDown() override { Scopes::end(Scope::Run); }
};

TEST_F(ScopesTest, EndingRunsEnrolmentsNewestFirstAndTheRunEndsTheLevelFirst)
{
    Scopes::atEnd(Scope::Run, [] { ended.push_back("run 1"); });
    Scopes::atEnd(Scope::Level, [] { ended.push_back("level 1"); });
    Scopes::atEnd(Scope::Run, [] { ended.push_back("run 2"); });
    // An ending that enrols another: it is ended in the same pass.
    Scopes::atEnd(Scope::Level, [] { Scopes::atEnd(Scope::Level, [] { ended.push_back("late"); }); });
    const auto withdrawn = Scopes::enrol(Scope::Level, [] { ended.push_back("withdrawn"); });
    Scopes::withdraw(withdrawn);
    EXPECT_EQ(Scopes::enrolled(Scope::Level), 2u);

    Scopes::end(Scope::Run);
    EXPECT_EQ(ended, (std::vector<std::string>{"late", "level 1", "run 2", "run 1"}));
    EXPECT_EQ(Scopes::enrolled(Scope::Level), 0u);
    EXPECT_EQ(Scopes::enrolled(Scope::Run), 0u);
}

TEST_F(ScopesTest, AScopedInstanceIsMadeOnceEndedWithItsScopeAndNeverRevivedByIfAny)
{
    EXPECT_EQ(Level::slot.ifAny(), nullptr);
    const auto first = Level::slot.instance();
    EXPECT_EQ(Level::slot.instance(), first);
    EXPECT_EQ(Scopes::enrolled(Scope::Level), 1u);

    Scopes::end(Scope::Level);
    EXPECT_EQ(first->destroyed, 1);
    EXPECT_EQ(Level::slot.ifAny(), nullptr) << "reading after the end makes nothing";
    EXPECT_EQ(Scopes::enrolled(Scope::Level), 0u);

    // Its own destroy lets it go and withdraws it: the scope's end does not destroy it twice.
    const auto second = Level::slot.instance();
    EXPECT_NE(second, first);
    second->destroy();
    EXPECT_EQ(Level::slot.ifAny(), nullptr);
    EXPECT_EQ(Scopes::enrolled(Scope::Level), 0u);
    Scopes::end(Scope::Level);
    EXPECT_EQ(second->destroyed, 1);

    // A kind without destroy is simply let go; the level's end leaves the run's alone.
    const auto table = RunTable::slot.instance();
    Scopes::end(Scope::Level);
    EXPECT_EQ(RunTable::slot.ifAny(), table);
    Scopes::end(Scope::Run);
    EXPECT_EQ(RunTable::slot.ifAny(), nullptr);
}

TEST_F(ScopesTest, ALevelCountStartsAtZeroEachLevelAndIgnoresObjectsOfEarlierLevels)
{
    LevelCount count;
    LevelCount::Counted a;
    LevelCount::Counted b;
    count.add(a);
    count.add(a);
    count.add(b);
    EXPECT_EQ(count.value(), 2);
    count.remove(a);
    count.remove(a);
    EXPECT_EQ(count.value(), 1);

    Scopes::end(Scope::Level);
    EXPECT_EQ(count.value(), 0);
    // `b` was counted in the level that ended: its late teardown lowers nothing.
    count.remove(b);
    EXPECT_EQ(count.value(), 0);
    LevelCount::Counted c;
    count.add(c);
    count.remove(b);
    EXPECT_EQ(count.value(), 1);
    Scopes::end(Scope::Level);
    EXPECT_EQ(count.value(), 0);
}

} // namespace
} // namespace zozizav
