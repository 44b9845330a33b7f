#pragma once
// The 45 layout values of the play and summary screens, in design units of
// the 1024 x 768 screen. Start-up multiplies every one of them once by the
// global art scale (scaleOnce); from then on readers take them as they are and
// must not scale them again. The half values derive from the unscaled bases.
#include <span>
#include <string_view>

namespace zozizav {

class PlatformSettings {
public:
    PlatformSettings() = delete;

    static inline double WIDTH = 1024;
    static inline double HEIGHT = 768;
    static inline double HALF_WIDTH = WIDTH / 2;
    static inline double HALF_HEIGHT = HEIGHT / 2;
    static inline double GRID_X = 155;
    static inline double GRID_Y = 120;
    static inline double FARMER_X = 19;
    static inline double FARMER_Y = 508;
    static inline double BOSS_X = 880;
    static inline double BOSS_Y = 500;
    static inline double TILE_WIDTH = 65;
    static inline double TILE_HALF_WIDTH = TILE_WIDTH / 2;
    static inline double SPEECH_BUBBLE_FONT_SIZE = 9;
    static inline double DUMP_TRUCK_OFFSCREEN_X = 900;
    static inline double DUMP_TRUCK_MAX_Y = 125;
    static inline double DUMP_TRUCK_MASK_X = 609;
    static inline double DUMP_TRUCK_MASK_Y = 9;
    static inline double DUMP_TRUCK_MASK_WIDTH = 263;
    static inline double DUMP_TRUCK_MASK_HEIGHT = 105;
    static inline double PREVIEW_TILES_X = 62;
    static inline double PREVIEW_TILES_Y = 35.5;
    static inline double SELECTABLE_TILES_X = 318;
    static inline double SELECTABLE_TILES_Y = 35.5;
    static inline double PAUSE_X = 925;
    static inline double PAUSE_Y = 35;
    static inline double SCORE_CARD_X = 225;
    static inline double SCORE_CARD_Y = 153;
    static inline double SCORE_CARD_ANIMATION_X = 18;
    static inline double SCORE_CARD_ANIMATION_Y = 228;
    static inline double SCORE_CARD_LEVEL_TEXT_WIDTH = 90;
    static inline double SCORE_CARD_LEVEL_TEXT_X = 15;
    static inline double SCORE_CARD_LEVEL_TEXT_Y = 53;
    static inline double SCORE_CARD_LEVEL_NUMBER_Y = 18;
    static inline double SCORE_CARD_LEVEL_NUMBER_SIZE = 48;
    static inline double SCORE_CARD_FARMER_ICON_X = 31;
    static inline double SCORE_CARD_BOSS_ICON_X = 304;
    static inline double SCORE_CARD_ICONS_Y = 102;
    static inline double SCORE_CARD_FARMER_STAR_X = 106;
    static inline double SCORE_CARD_BOSS_STAR_X = 374;
    static inline double SCORE_CARD_STAR_SPACING = 62;
    static inline double SCORE_CARD_STAR_Y = 171;
    static inline double DEBUG_X = 919;
    static inline double DEBUG_Y = 150;
    static inline double SCORE_CARD_CHECK_X = 284;
    static inline double SCORE_CARD_CHECK_Y = 75;

    /// One layout value: its name, where it lives and its design value.
    struct Value {
        std::string_view name;
        double* value;
        double design;
    };
    /// Every layout value, in declaration order; what the scaling walks.
    [[nodiscard]] static std::span<const Value> values();

    /// Multiplies every layout value by `factor`. A second call is a
    /// programming error (std::logic_error): the values would be scaled twice.
    static void scaleOnce(double factor);
    [[nodiscard]] static bool isScaled() { return _scaled; }
    /// Back to the design values, unscaled (for tests and tools that start over).
    static void resetToDesignValues();

private:
    static inline bool _scaled = false;
};

} // namespace zozizav
