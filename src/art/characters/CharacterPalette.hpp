/*
 * Holds the characters' colours as compile-time constants that the drawing code hands to the
 * canvas. Each value is 0xRRGGBB with no opacity in it; opacity is given apart, at the drawing
 * call. Several materials have darker or lighter partners that serve as the ends of a gradient, so
 * a change to one of a set alters the shading of whatever is painted with it.
 */
#pragma once
// The colours of the farmer, the boss and their props. They keep the board's
// ink and light (outlines in near-black brown, light from the top left) so
// that the two characters sit on the same screen as the board's art.
#include <cstdint>

namespace zozizav {

// Used only as a scope for names, never as an object. INK here is a colour, while the
// FigureKit::INK that stands beside it in CharacterProps is a line width.
struct CharacterPalette {
    CharacterPalette() = delete;

    // Outlines and shadows, shared with the board.
    static constexpr std::uint32_t INK = 0x2A231F;
    static constexpr std::uint32_t SHADOW = 0x1A1408;

    // Skin, and the reds that anger brings into it.
    static constexpr std::uint32_t SKIN_TAN = 0xE3A57A;
    static constexpr std::uint32_t SKIN_PALE = 0xF0C2A0;
    static constexpr std::uint32_t FLUSH = 0xE0523C;
    static constexpr std::uint32_t FURY = 0xB81F2A;
    static constexpr std::uint32_t EYE_WHITE = 0xFBF7EE;
    static constexpr std::uint32_t PUPIL = 0x2B1E16;
    static constexpr std::uint32_t MOUTH = 0x5A1716;
    static constexpr std::uint32_t TONGUE = 0xD9605A;
    static constexpr std::uint32_t TEETH = 0xFFFDF4;

    // The farmer.
    static constexpr std::uint32_t STRAW_HAT = 0xE8C46A;
    // Also the colour of the wheat rows in the farmer's portrait window.
    static constexpr std::uint32_t STRAW_HAT_DARK = 0xB68A36;
    static constexpr std::uint32_t HAT_BAND = 0xA8352A;
    static constexpr std::uint32_t FARMER_HAIR = 0x9C9286;
    static constexpr std::uint32_t CHECK_RED = 0xC4432F;
    static constexpr std::uint32_t CHECK_DARK = 0x7E2419;
    static constexpr std::uint32_t CHECK_LIGHT = 0xE98C6F;
    static constexpr std::uint32_t BRACES = 0x5B6B3A;
    // Also the middle of the gradient on the gauge needle's hub, so it is not the farmer's alone.
    static constexpr std::uint32_t BRASS = 0xE1B13E;
    static constexpr std::uint32_t DENIM = 0x3F5F8C;
    static constexpr std::uint32_t DENIM_DARK = 0x273E61;
    static constexpr std::uint32_t DENIM_LIGHT = 0x6D8DB8;
    static constexpr std::uint32_t PATCH = 0xB99A63;
    static constexpr std::uint32_t BOOT = 0x6A4227;
    static constexpr std::uint32_t BOOT_DARK = 0x40271A;
    static constexpr std::uint32_t STRAW = 0xF1D27A;

    // The boss.
    static constexpr std::uint32_t SUIT = 0x34456A;
    static constexpr std::uint32_t SUIT_DARK = 0x1F2A45;
    static constexpr std::uint32_t SUIT_LIGHT = 0x5A6F9A;
    static constexpr std::uint32_t SHIRT = 0xF3F1EA;
    static constexpr std::uint32_t SHIRT_SHADE = 0xC9CCD3;
    static constexpr std::uint32_t TIE = 0x3C9440;
    static constexpr std::uint32_t TIE_DARK = 0x24612A;
    static constexpr std::uint32_t TIE_STRIPE = 0xB6E07A;
    static constexpr std::uint32_t HARD_HAT = 0xF4C431;
    static constexpr std::uint32_t HARD_HAT_DARK = 0xC08D16;
    static constexpr std::uint32_t HARD_HAT_LIGHT = 0xFFF0A8;
    static constexpr std::uint32_t BOSS_HAIR = 0x2E2220;
    static constexpr std::uint32_t SHOE = 0x231C1A;
    static constexpr std::uint32_t BOARD = 0xA9753F;
    static constexpr std::uint32_t BOARD_DARK = 0x6E4722;
    static constexpr std::uint32_t PAPER = 0xFBF8EF;
    static constexpr std::uint32_t PAPER_LINE = 0x9DB3CC;
    static constexpr std::uint32_t METAL = 0xB9C2CA;
    static constexpr std::uint32_t METAL_DARK = 0x69737D;
    static constexpr std::uint32_t PEN = 0x2C6FB5;

    // Props.
    static constexpr std::uint32_t GAUGE_FACE = 0xF6EEDA;
    // The dark end of the gauge case, and the outer edge of the needle's hub; the two pieces match
    // because they share it.
    static constexpr std::uint32_t GAUGE_RIM = 0x9A6E2A;
    static constexpr std::uint32_t GAUGE_RIM_LIGHT = 0xE9C877;
    // The dial has five zones but only four are named: the second, 0xB4CF3C, is written out in
    // CharacterProps::gauge as a step between ZONE_CALM and ZONE_WARN, and should move with them.
    static constexpr std::uint32_t ZONE_CALM = 0x6DBE45;
    static constexpr std::uint32_t ZONE_WARN = 0xF2C53B;
    static constexpr std::uint32_t ZONE_HOT = 0xEE7A2C;
    static constexpr std::uint32_t ZONE_FURY = 0xD33A2A;
    static constexpr std::uint32_t NEEDLE = 0xC62A22;
    // The bubble runs from white at the top through this at 0.55 to BUBBLE_SHADE at the bottom;
    // the droplets of a popped bubble use the same three.
    static constexpr std::uint32_t BUBBLE = 0xFFFDF6;
    static constexpr std::uint32_t BUBBLE_SHADE = 0xE6DCC6;
    static constexpr std::uint32_t STEAM = 0xF4F4F0;
    static constexpr std::uint32_t STEAM_SHADE = 0xC4C8CC;
    // Fills the cool drop at the calm end of the gauge as well.
    static constexpr std::uint32_t SWEAT = 0x8CCBF0;
    static constexpr std::uint32_t NOTE = 0x7FB96A;
    static constexpr std::uint32_t NOTE_DARK = 0x3F7A34;
    static constexpr std::uint32_t NOTE_LIGHT = 0xC5E6A8;
    static constexpr std::uint32_t NOTE_BAND = 0xF2E3B4;
    // SKY and SKY_LIGHT back the boss's portrait window, FIELD and FIELD_DARK the farmer's.
    static constexpr std::uint32_t SKY = 0xA9D3EE;
    static constexpr std::uint32_t SKY_LIGHT = 0xE6F4FB;
    static constexpr std::uint32_t FIELD = 0xE4C778;
    static constexpr std::uint32_t FIELD_DARK = 0xA98B3C;
};

} // namespace zozizav
