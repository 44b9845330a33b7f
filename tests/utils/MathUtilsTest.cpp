/*
 * Checks the random helpers and the plane geometry of MathUtils. Each random test installs a short
 * script of draws between 0 and 1, calls the helper and compares the result, and most also check
 * that the script was used up, which fixes how many draws a call takes. The geometry tests need no
 * services and compare angles, steps and distances directly.
 */
#include "utils/MathUtils.hpp"

#include "platform/system/Random.hpp"
#include "platform/system/Services.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace zozizav;

namespace {

// Installs scripted draws for one test and checks that every one was used.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::initializer_list<double> draws)
        : _random(std::make_shared<platform::ScriptedRandom>(draws)), _scope({nullptr, _random, nullptr})
    {
    }
    // Nothing is checked on destruction, so a test that cares about unused draws has to compare
    // this with zero itself.
    [[nodiscard]] std::size_t remaining() const { return _random->remaining(); }

private:
    // Must stay declared before _scope: members are initialised in declaration order, and _scope
    // is built from this pointer.
    std::shared_ptr<platform::ScriptedRandom> _random;
    platform::ServicesScope _scope;
};

} // namespace

TEST(MathUtils, RandomIsTheFloorOfTheDrawTimesN)
{
    struct Case {
        double draw;
        int n;
        int expected;
    } cases[] = {{0.0, 10, 0}, {0.999, 10, 9}, {0.5, 10, 5}, {0.999, 1, 0}, {0.35, 3, 1}};
    for (const auto& c : cases) {
        ScriptedDraws draws{c.draw};
        EXPECT_EQ(MathUtils::random(c.n), c.expected) << c.draw << " x " << c.n;
        EXPECT_EQ(draws.remaining(), 0u);
    }
}

TEST(MathUtils, RandomPlusOrMinusDrawsTheSignFirst)
{
    // The sign is a whole draw of two, so 0.499 gives 0 (positive) and 0.5 gives 1 (negative). The
    // magnitude is a draw of n: 0.2 x 5 = 1, and the largest is 4, not 5.
    struct Case {
        double sign;
        double magnitude;
        int expected;
    } cases[] = {
        {0.0, 0.999, 4},   // sign draw 0 -> positive, largest magnitude of 5
        {0.499, 0.0, 0},
        {0.5, 0.999, -4},  // sign draw 1 -> negative
        {0.999, 0.2, -1},
        {0.5, 0.0, 0},     // negative zero is zero: 0 comes from both signs
    };
    for (const auto& c : cases) {
        ScriptedDraws draws{c.sign, c.magnitude};
        EXPECT_EQ(MathUtils::randomPlusOrMinus(5), c.expected) << c.sign << ", " << c.magnitude;
        EXPECT_EQ(draws.remaining(), 0u);
    }
}

TEST(MathUtils, PercentChanceComparesAWholeDrawOfAHundred)
{
    // The draw is scaled to 0..99 and must be below the percentage: 0.1499 gives 14 and passes 15,
    // while 0.15 gives 15 and fails. Zero or less can't pass, and 100 or more can't fail.
    struct Case {
        double draw;
        int percent;
        bool expected;
    } cases[] = {
        {0.0, 15, true},   {0.1499, 15, true}, {0.15, 15, false}, {0.999, 15, false},
        {0.0, 0, false},   {0.0, -5, false},   {0.999, 100, true}, {0.999, 250, true},
    };
    for (const auto& c : cases) {
        ScriptedDraws draws{c.draw};
        EXPECT_EQ(MathUtils::percentChance(c.percent), c.expected) << c.draw << " < " << c.percent << "%";
        // A draw is taken even when the percentage already decides the result.
        EXPECT_EQ(draws.remaining(), 0u);
    }
}

TEST(MathUtils, FiftyFiftyIsTheLowerHalf)
{
    ScriptedDraws draws{0.4999, 0.5};
    EXPECT_TRUE(MathUtils::fiftyFifty());
    EXPECT_FALSE(MathUtils::fiftyFifty());
}

TEST(MathUtils, PointsToDegreeIsExactInRowsAndColumns)
{
    // The angle is that of the first point seen from the second. It grows from positive x towards
    // positive y and stays positive: straight along negative y is 270, not -90.
    struct Case {
        double x1, y1, x2, y2;
        double expected;
    } cases[] = {
        {10, 0, 0, 0, 0},     {0, 10, 0, 0, 90},    {-10, 0, 0, 0, 180}, {0, -10, 0, 0, 270},
        {195, 120, 130, 120, 0}, {130, 185, 130, 120, 90},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MathUtils::pointsToDegree(c.x1, c.y1, c.x2, c.y2), c.expected)
            << "(" << c.x1 << ", " << c.y1 << ") from (" << c.x2 << ", " << c.y2 << ")";
    }
    EXPECT_NEAR(MathUtils::pointsToDegree(-1, -1, 0, 0), 225, 1e-9);
    EXPECT_NEAR(MathUtils::pointsToDegree(1, -1, 0, 0), 315, 1e-9);
}

TEST(MathUtils, PointsToVectorStepsTowardsTheSecondPoint)
{
    auto v = MathUtils::pointsToVector(0, 0, 3, 4, 5);
    EXPECT_NEAR(v.x, 3, 1e-9);
    EXPECT_NEAR(v.y, 4, 1e-9);
    auto back = MathUtils::pointsToVector(10, 10, 10, 0, 2);
    EXPECT_NEAR(back.x, 0, 1e-9);
    EXPECT_NEAR(back.y, -2, 1e-9);
    // Equal points have no direction, yet the result still has the full length, along negative x.
    auto same = MathUtils::pointsToVector(7, 7, 7, 7, 3);
    EXPECT_EQ(same.x, -3);
    EXPECT_EQ(same.y, 0);
    EXPECT_DOUBLE_EQ(MathUtils::pointDistance(1, 1, 4, 5), 5);
}
