/*
 * Scales the layout values and puts them back by walking one table that pairs each value's address
 * with its design number. Scaling multiplies through the addresses and raises a flag that refuses
 * a second pass; resetting writes the design numbers back and lowers the flag, after which scaling
 * is allowed again. The static fields are changed in place, so code that reads them sees the new
 * numbers at once.
 */
#include "settings/PlatformSettings.hpp"

#include <array>
#include <stdexcept>

namespace zozizav {

namespace {
const std::array<PlatformSettings::Value, 45>& table()
{
    using P = PlatformSettings;
    // A new field needs a row here and a larger count in both array types, or scaling and
    // resetting pass it by. A count above the number of rows would leave entries with a null
    // address, which both loops write through. The halves are literals here, so changing WIDTH
    // means changing HALF_WIDTH too: 1024 goes with 512.
    static const std::array<P::Value, 45> values{{
        {"WIDTH", &P::WIDTH, 1024},
        {"HEIGHT", &P::HEIGHT, 768},
        {"HALF_WIDTH", &P::HALF_WIDTH, 512},
        {"HALF_HEIGHT", &P::HALF_HEIGHT, 384},
        {"GRID_X", &P::GRID_X, 155},
        {"GRID_Y", &P::GRID_Y, 120},
        {"FARMER_X", &P::FARMER_X, 19},
        {"FARMER_Y", &P::FARMER_Y, 508},
        {"BOSS_X", &P::BOSS_X, 880},
        {"BOSS_Y", &P::BOSS_Y, 500},
        {"TILE_WIDTH", &P::TILE_WIDTH, 65},
        {"TILE_HALF_WIDTH", &P::TILE_HALF_WIDTH, 32.5},
        {"SPEECH_BUBBLE_FONT_SIZE", &P::SPEECH_BUBBLE_FONT_SIZE, 9},
        {"DUMP_TRUCK_OFFSCREEN_X", &P::DUMP_TRUCK_OFFSCREEN_X, 900},
        {"DUMP_TRUCK_MAX_Y", &P::DUMP_TRUCK_MAX_Y, 125},
        {"DUMP_TRUCK_MASK_X", &P::DUMP_TRUCK_MASK_X, 609},
        {"DUMP_TRUCK_MASK_Y", &P::DUMP_TRUCK_MASK_Y, 9},
        {"DUMP_TRUCK_MASK_WIDTH", &P::DUMP_TRUCK_MASK_WIDTH, 263},
        {"DUMP_TRUCK_MASK_HEIGHT", &P::DUMP_TRUCK_MASK_HEIGHT, 105},
        {"PREVIEW_TILES_X", &P::PREVIEW_TILES_X, 62},
        {"PREVIEW_TILES_Y", &P::PREVIEW_TILES_Y, 35.5},
        {"SELECTABLE_TILES_X", &P::SELECTABLE_TILES_X, 318},
        {"SELECTABLE_TILES_Y", &P::SELECTABLE_TILES_Y, 35.5},
        {"PAUSE_X", &P::PAUSE_X, 925},
        {"PAUSE_Y", &P::PAUSE_Y, 35},
        {"SCORE_CARD_X", &P::SCORE_CARD_X, 225},
        {"SCORE_CARD_Y", &P::SCORE_CARD_Y, 153},
        {"SCORE_CARD_ANIMATION_X", &P::SCORE_CARD_ANIMATION_X, 18},
        {"SCORE_CARD_ANIMATION_Y", &P::SCORE_CARD_ANIMATION_Y, 228},
        {"SCORE_CARD_LEVEL_TEXT_WIDTH", &P::SCORE_CARD_LEVEL_TEXT_WIDTH, 90},
        {"SCORE_CARD_LEVEL_TEXT_X", &P::SCORE_CARD_LEVEL_TEXT_X, 15},
        {"SCORE_CARD_LEVEL_TEXT_Y", &P::SCORE_CARD_LEVEL_TEXT_Y, 53},
        {"SCORE_CARD_LEVEL_NUMBER_Y", &P::SCORE_CARD_LEVEL_NUMBER_Y, 18},
        {"SCORE_CARD_LEVEL_NUMBER_SIZE", &P::SCORE_CARD_LEVEL_NUMBER_SIZE, 48},
        {"SCORE_CARD_FARMER_ICON_X", &P::SCORE_CARD_FARMER_ICON_X, 31},
        {"SCORE_CARD_BOSS_ICON_X", &P::SCORE_CARD_BOSS_ICON_X, 304},
        {"SCORE_CARD_ICONS_Y", &P::SCORE_CARD_ICONS_Y, 102},
        {"SCORE_CARD_FARMER_STAR_X", &P::SCORE_CARD_FARMER_STAR_X, 106},
        {"SCORE_CARD_BOSS_STAR_X", &P::SCORE_CARD_BOSS_STAR_X, 374},
        {"SCORE_CARD_STAR_SPACING", &P::SCORE_CARD_STAR_SPACING, 62},
        {"SCORE_CARD_STAR_Y", &P::SCORE_CARD_STAR_Y, 171},
        {"DEBUG_X", &P::DEBUG_X, 919},
        {"DEBUG_Y", &P::DEBUG_Y, 150},
        {"SCORE_CARD_CHECK_X", &P::SCORE_CARD_CHECK_X, 284},
        {"SCORE_CARD_CHECK_Y", &P::SCORE_CARD_CHECK_Y, 75},
    }};
    return values;
}
} // namespace

std::span<const PlatformSettings::Value> PlatformSettings::values()
{
    return table();
}

void PlatformSettings::scaleOnce(double factor)
{
    // Checked before the loop, so a refused call leaves the values as they were.
    if (_scaled) {
        throw std::logic_error("PlatformSettings are already scaled");
    }
    // Bases and halves get the same factor and so stay in step: with 0.5, TILE_WIDTH goes from 65
    // to 32.5 and TILE_HALF_WIDTH from 32.5 to 16.25.
    for (const Value& v : table()) {
        *v.value *= factor;
    }
    _scaled = true;
}

void PlatformSettings::resetToDesignValues()
{
    // Assigning, rather than dividing by the old factor, leaves no rounding behind and works
    // whether or not the values were scaled.
    for (const Value& v : table()) {
        *v.value = v.design;
    }
    _scaled = false;
}

} // namespace zozizav
