/*
 * Checks that the layout numbers in PlatformSettings start at their design values, can be scaled
 * once by a single factor, and can be reset. values() pairs each name with the address of the live
 * number and with its unscaled design value, and LAYOUT holds the same names and numbers in the
 * same order. Scaling is process-wide state and a second call throws, so the fixture resets before
 * and after each test. GameConstants lies outside the scaling.
 */
#include "settings/GameConstants.hpp"
#include "settings/PlatformSettings.hpp"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

namespace zozizav {
namespace {

struct Expected {
    const char* name;
    double value;
};

// The layout as designed, in declaration order.
const Expected LAYOUT[] = {
    {"WIDTH", 1024}, {"HEIGHT", 768}, {"HALF_WIDTH", 512}, {"HALF_HEIGHT", 384},
    {"GRID_X", 155}, {"GRID_Y", 120}, {"FARMER_X", 19}, {"FARMER_Y", 508}, {"BOSS_X", 880}, {"BOSS_Y", 500},
    {"TILE_WIDTH", 65}, {"TILE_HALF_WIDTH", 32.5}, {"SPEECH_BUBBLE_FONT_SIZE", 9},
    {"DUMP_TRUCK_OFFSCREEN_X", 900}, {"DUMP_TRUCK_MAX_Y", 125}, {"DUMP_TRUCK_MASK_X", 609}, {"DUMP_TRUCK_MASK_Y", 9},
    {"DUMP_TRUCK_MASK_WIDTH", 263}, {"DUMP_TRUCK_MASK_HEIGHT", 105},
    {"PREVIEW_TILES_X", 62}, {"PREVIEW_TILES_Y", 35.5}, {"SELECTABLE_TILES_X", 318}, {"SELECTABLE_TILES_Y", 35.5},
    {"PAUSE_X", 925}, {"PAUSE_Y", 35}, {"SCORE_CARD_X", 225}, {"SCORE_CARD_Y", 153},
    {"SCORE_CARD_ANIMATION_X", 18}, {"SCORE_CARD_ANIMATION_Y", 228}, {"SCORE_CARD_LEVEL_TEXT_WIDTH", 90},
    {"SCORE_CARD_LEVEL_TEXT_X", 15}, {"SCORE_CARD_LEVEL_TEXT_Y", 53}, {"SCORE_CARD_LEVEL_NUMBER_Y", 18},
    {"SCORE_CARD_LEVEL_NUMBER_SIZE", 48}, {"SCORE_CARD_FARMER_ICON_X", 31}, {"SCORE_CARD_BOSS_ICON_X", 304},
    {"SCORE_CARD_ICONS_Y", 102}, {"SCORE_CARD_FARMER_STAR_X", 106}, {"SCORE_CARD_BOSS_STAR_X", 374},
    {"SCORE_CARD_STAR_SPACING", 62}, {"SCORE_CARD_STAR_Y", 171},
    {"DEBUG_X", 919}, {"DEBUG_Y", 150}, {"SCORE_CARD_CHECK_X", 284}, {"SCORE_CARD_CHECK_Y", 75},
};

class PlatformSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { PlatformSettings::resetToDesignValues(); }
    void TearDown() override { PlatformSettings::resetToDesignValues(); }
};

TEST_F(PlatformSettingsTest, AllFortyFiveValuesAreScaledOnce)
{
    const auto values = PlatformSettings::values();
    // The sizes must agree before the loop, which uses one index for both lists.
    ASSERT_EQ(values.size(), std::size(LAYOUT));
    ASSERT_EQ(values.size(), 45u);
    // Collects addresses: insert reports false when two names point at the same double, which
    // scaling could then multiply twice.
    std::set<const double*> places;
    for (std::size_t i = 0; i < values.size(); ++i) {
        SCOPED_TRACE(LAYOUT[i].name);
        EXPECT_EQ(values[i].name, LAYOUT[i].name);
        EXPECT_DOUBLE_EQ(*values[i].value, LAYOUT[i].value);
        EXPECT_DOUBLE_EQ(values[i].design, LAYOUT[i].value);
        EXPECT_TRUE(places.insert(values[i].value).second) << "two names share one value";
    }

    PlatformSettings::scaleOnce(0.5);
    // The list was taken before scaling but points at the live numbers, so it now reads the halved
    // ones.
    for (std::size_t i = 0; i < values.size(); ++i) {
        EXPECT_DOUBLE_EQ(*values[i].value, LAYOUT[i].value * 0.5) << LAYOUT[i].name;
    }
    EXPECT_DOUBLE_EQ(PlatformSettings::TILE_WIDTH, 32.5);
    EXPECT_DOUBLE_EQ(PlatformSettings::PREVIEW_TILES_Y, 17.75);
    EXPECT_DOUBLE_EQ(PlatformSettings::SPEECH_BUBBLE_FONT_SIZE, 4.5);
    EXPECT_DOUBLE_EQ(PlatformSettings::HALF_WIDTH, 256);
    // The refused call must change nothing: TILE_WIDTH stays at 32.5 and does not become 16.25.
    EXPECT_THROW(PlatformSettings::scaleOnce(0.5), std::logic_error);
    EXPECT_DOUBLE_EQ(PlatformSettings::TILE_WIDTH, 32.5);

    // The game's own constants are never scaled.
    EXPECT_DOUBLE_EQ(GameConstants::PREVIEW_SCALE, 0.715);
    EXPECT_EQ(GameConstants::GRID_TILES_WIDE, 11);
}

TEST_F(PlatformSettingsTest, ScaleOneLeavesTheDesign)
{
    // In one run with the test above, this call works only because the reset also allows scaling
    // again.
    PlatformSettings::scaleOnce(1);
    for (const auto& v : PlatformSettings::values()) {
        EXPECT_DOUBLE_EQ(*v.value, v.design) << v.name;
    }
}

TEST(GameConstantsTest, CountdownColourOfEachNumber)
{
    // A bomb shows n from 5 down to 0; 0 takes the colour of 1.
    const std::pair<int, std::uint32_t> shown[] = {
        {5, 0x339966}, {4, 0x99CC33}, {3, 0xFFCC00}, {2, 0xFF6600}, {1, 0xFF3300}, {0, 0xFF3300}};
    for (const auto& [n, colour] : shown) {
        // The table holds the colour for n at n - 1, so 5 reads entry 4; max keeps 0 from becoming
        // -1, which the cast would turn into a huge index.
        EXPECT_EQ(GameConstants::COUNTDOWN_COLOURS[static_cast<std::size_t>(std::max(0, n - 1))], colour) << n;
    }
    EXPECT_TRUE(GameConstants::LEVEL_ORDER.empty());
}

} // namespace
} // namespace zozizav
