#pragma once
// The fixed numbers of play, never scaled, and the level order that the
// configuration gives.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zozizav {

class GameConstants {
public:
    GameConstants() = delete;

    static constexpr std::int32_t GRID_TILES_WIDE = 11;
    static constexpr std::int32_t GRID_TILES_HIGH = 10;
    /// Board squares whose column plus row is odd.
    static constexpr std::uint32_t CHECKER_ONE = 0x787944;
    /// Board squares whose column plus row is even.
    static constexpr std::uint32_t CHECKER_TWO = 0x717240;
    /// The dump truck's resting place in tiles from the board's corner.
    static constexpr double DUMP_TILE_I = 8;
    static constexpr double DUMP_TILE_J = -1.5;
    static constexpr double PREVIEW_SCALE = 0.715;
    /// Updates between successive pipeline explosions along the chain.
    static constexpr std::int32_t DELAY_FOR_EXPLOSIONS = 10;
    static constexpr std::int32_t INJUNCTION_DURATION = 5000;
    static constexpr std::int32_t DEFAULT_SPEECH_DURATION = 7000;
    static constexpr std::int32_t JOYSTICK_SLOW_SPEED = 8;
    static constexpr std::int32_t JOYSTICK_FAST_SPEED = 3;
    /// The full game's level count; only the end slideshow's credit lines use it.
    /// A play-through lasts LEVEL_ORDER.size() levels.
    static constexpr std::int32_t MAX_LEVEL = 24;
    /// The colours of a time bomb's numbers 1 to 5.
    static constexpr std::array<std::uint32_t, 5> COUNTDOWN_COLOURS = {0xFF3300, 0xFF6600, 0xFFCC00, 0x99CC33, 0x339966};

    /// The level names in play order, filled once from the configuration.
    static inline std::vector<std::string> LEVEL_ORDER;
};

} // namespace zozizav
