/*
 * Checks, over a table of budgets and bonuses, that the boss's threat is the sum of both, negated
 * and divided by 400, and held at 1 from -400 down.
 */
#include "reactions/Boss.hpp"
#include "settings/SessionInfo.hpp"

#include <gtest/gtest.h>

namespace zozizav {
namespace {

TEST(Boss, ThreatPercentFollowsTheMoneyBelowZero)
{
    struct Row {
        int budget;
        int bonus;
        double percent;
    };
    const Row rows[] = {
        {0, 0, 0.0},       {-200, 0, 0.5},  {-399, 0, 0.9975}, {-400, 0, 1.0}, {-1000, 0, 1.0},
        {400, 0, -1.0},    {1200, 0, -3.0}, // not bounded below
        {-500, 200, 0.75}, {-300, 300, 0.0}, {100, -500, 1.0}, // the bonus counts as money
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.budget << " + " << row.bonus);
        auto session = SessionInfo::instance();
        session->budget = row.budget;
        session->quickCompleteBonus = row.bonus;
        // For -500 and 200 the sum is -300, and 300 / 400 gives 0.75.
        EXPECT_DOUBLE_EQ(Boss::getThreatPercent(), row.percent);
        EXPECT_EQ(session->budget, row.budget); // reads only
        // Ends the session so that no money carries over into the next row.
        session->destroy();
    }
}

} // namespace
} // namespace zozizav
