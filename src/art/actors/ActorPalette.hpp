/*
 * Compile-time colours as 24-bit 0xRRGGBB values, with no storage to set up and no order of
 * initialisation to mind. Opacity is not part of a value; the drawing calls take it as a separate
 * argument. Many entries form light and dark pairs that can go straight into the two shade
 * arguments of ActorKit's blob, slab, oval and puff, so the members of a pair are best changed
 * together. Entries defined through Palette follow the board whenever it changes, while the
 * literal ones stay put.
 */
#pragma once
// The colours of everything that walks, grazes, burns or leaks on the board.
// Outlines, shadows and the gas green come from the board's palette so that
// actors sit in the same world as the pieces; the rest is grouped by who
// wears it. Light comes from the top left, as on the board.
#include "art/board/Palette.hpp"

#include <cstdint>

namespace zozizav {

// Used as a named set of constants; the deleted constructor stops anyone making an object of it.
struct ActorPalette {
    ActorPalette() = delete;

    // Shared with the board, so a change there redraws these outlines too. BearDrawer has an ink
    // of its own and does not follow this one.
    static constexpr std::uint32_t INK = Palette::INK;
    static constexpr std::uint32_t INK_METAL = Palette::INK_METAL;

    // Skin and hair.
    static constexpr std::uint32_t SKIN_FAIR = 0xF2C7A0;
    // The four skin tones run from light to dark, each lower than the one before in red, green and
    // blue alike.
    static constexpr std::uint32_t SKIN_TAN = 0xD99F72;
    static constexpr std::uint32_t SKIN_BROWN = 0x9C6540;
    static constexpr std::uint32_t SKIN_DEEP = 0x6E4328;
    // Brighter than SKIN_BROWN and SKIN_DEEP in every channel, so at full opacity it lightens
    // those two skins instead of reddening them.
    static constexpr std::uint32_t CHEEK = 0xE58C7A;
    static constexpr std::uint32_t HAIR_BROWN = 0x6B4526;
    static constexpr std::uint32_t HAIR_DARK = 0x2E2220;
    static constexpr std::uint32_t HAIR_BLOND = 0xE3BC5E;
    static constexpr std::uint32_t HAIR_RED = 0xC2502A;
    static constexpr std::uint32_t HAIR_GREY = 0xC9C6BE;
    static constexpr std::uint32_t HAIR_PINK = 0xE6559E;

    // Clothes.
    static constexpr std::uint32_t DENIM = 0x4E6E9E;
    // About 0.67 of DENIM's red but 0.74 of its blue, so the cloth looks bluer as it darkens, not
    // merely blacker.
    static constexpr std::uint32_t DENIM_DARK = 0x344D75;
    static constexpr std::uint32_t KHAKI = 0xA8935F;
    static constexpr std::uint32_t SUIT = 0x2B2F36;
    static constexpr std::uint32_t SHIRT_WHITE = 0xF2F0EA;
    static constexpr std::uint32_t TIE = 0x9C1F28;
    static constexpr std::uint32_t HOODIE = 0x4C5A3E;
    static constexpr std::uint32_t HOODIE_DARK = 0x2F3A27;
    static constexpr std::uint32_t BANDANA = 0xB3372E;
    static constexpr std::uint32_t ORANGE = 0xEE8A2E;
    static constexpr std::uint32_t PURPLE = 0x8A4FB0;
    static constexpr std::uint32_t TEAL = 0x2F9C95;
    static constexpr std::uint32_t MUSTARD = 0xD9A830;
    static constexpr std::uint32_t LEAF_GREEN = 0x5EA444;
    static constexpr std::uint32_t RED = 0xC9392F;
    static constexpr std::uint32_t PINK = 0xE77AAE;
    static constexpr std::uint32_t BLACK_LEATHER = 0x2C2A30;
    static constexpr std::uint32_t YELLOW_COAT = 0xF1C232;
    static constexpr std::uint32_t KID_BLUE = 0x3D7FD1;
    // A little brighter than RED in each channel, so the two are not interchangeable.
    static constexpr std::uint32_t KID_RED = 0xD9453B;
    static constexpr std::uint32_t SHOE = 0x3A2C24;
    static constexpr std::uint32_t CARDBOARD = 0xE3C48A;
    static constexpr std::uint32_t CARDBOARD_DARK = 0xB08F57;
    static constexpr std::uint32_t WOOD = 0xA8794A;
    static constexpr std::uint32_t STEEL = 0xAEB8C2;
    static constexpr std::uint32_t STEEL_DARK = 0x5E6A76;

    // Animals.
    static constexpr std::uint32_t COW_WHITE = 0xF6F3EA;
    static constexpr std::uint32_t COW_SHADE = 0xC9C4B8;
    static constexpr std::uint32_t COW_PATCH = 0x2D2926;
    static constexpr std::uint32_t MUZZLE = 0xEBA4A0;
    static constexpr std::uint32_t MUZZLE_DARK = 0xC27670;
    static constexpr std::uint32_t HORN = 0xE9DDBE;
    static constexpr std::uint32_t HOOF = 0x3B302A;
    static constexpr std::uint32_t WOOL = 0xF4F1E6;
    // A warm shade, with red highest and blue lowest. CLOUD_SHADE is the opposite, highest in
    // blue, which keeps wool and cloud apart although both start near white.
    static constexpr std::uint32_t WOOL_SHADE = 0xCFC8B4;
    static constexpr std::uint32_t SHEEP_FACE = 0x3A3330;
    static constexpr std::uint32_t DEER = 0xB7794A;
    static constexpr std::uint32_t DEER_DARK = 0x7D4E2C;
    static constexpr std::uint32_t DEER_LIGHT = 0xE9D2B0;
    static constexpr std::uint32_t ANTLER = 0xD9C7A0;
    static constexpr std::uint32_t BUNNY = 0xFBFAF6;
    static constexpr std::uint32_t BUNNY_SHADE = 0xD8D4CB;
    static constexpr std::uint32_t BUNNY_PINK = 0xF2A3B5;
    static constexpr std::uint32_t BUNNY_EYE = 0xD8344F;
    static constexpr std::uint32_t FISH = 0xF08A2C;
    static constexpr std::uint32_t FISH_LIGHT = 0xFFD28A;
    static constexpr std::uint32_t FISH_DARK = 0xB4521A;
    // Close to grey: its channels span 39, from 0xA2 to 0xC9, where those of FISH span 196.
    static constexpr std::uint32_t FISH_DEAD = 0xC9B9A2;
    // BearDrawer shades from BEAR_LIGHT to this one and darkens both by 0.22 for the far legs of
    // the walk, so a change here reaches every pose.
    static constexpr std::uint32_t BEAR = 0x3E2C24;
    static constexpr std::uint32_t BEAR_LIGHT = 0x6A4C3C;
    // Also tints the chest of the rearing bear. The muzzle's dark side is computed from it with
    // Colour::darker, so it has no constant of its own.
    static constexpr std::uint32_t BEAR_MUZZLE = 0xC49A70;
    // BearDrawer fills the fangs with this as well as the claws.
    static constexpr std::uint32_t CLAW = 0xEDE3CF;
    static constexpr std::uint32_t BIRD_BLUE = 0x3F6FB8;
    static constexpr std::uint32_t BIRD_BLUE_DARK = 0x24477F;
    static constexpr std::uint32_t BIRD_BREAST = 0xEE8B3A;
    static constexpr std::uint32_t BEAK = 0xF2C14E;
    static constexpr std::uint32_t FLY = 0x26221F;
    // The bear's eyes use a literal white, so changing this leaves them as they are.
    static constexpr std::uint32_t EYE_WHITE = 0xFFFFFF;

    // Effects.
    static constexpr std::uint32_t FIRE_INK = 0x5A160A;
    // From here to FIRE_WHITE the colours go from cool edge to hot core, with green climbing 0x38,
    // 0x84, 0xD6, 0xF8. Keeping that climb keeps nested flames brightening inwards.
    static constexpr std::uint32_t FIRE_RED = 0xD8381C;
    static constexpr std::uint32_t FIRE_ORANGE = 0xF7842A;
    static constexpr std::uint32_t FIRE_YELLOW = 0xFFD64A;
    static constexpr std::uint32_t FIRE_WHITE = 0xFFF8D8;
    static constexpr std::uint32_t SMOKE_DARK = 0x4A4440;
    static constexpr std::uint32_t SMOKE = 0x8C8580;
    static constexpr std::uint32_t SMOKE_LIGHT = 0xC7C1B9;
    // Darker than SMOKE_DARK in every channel, so an outline still shows round the darkest smoke.
    static constexpr std::uint32_t SMOKE_INK = 0x2E2926;
    static constexpr std::uint32_t GAS_INK = 0x1D5210;
    // These four gas tones are the board's, while GAS_INK above is a literal; a new board green
    // needs that outline checked by hand.
    static constexpr std::uint32_t GAS_EDGE = Palette::GAS_EDGE;
    static constexpr std::uint32_t GAS = Palette::GAS;
    static constexpr std::uint32_t GAS_CORE = Palette::GAS_CORE;
    static constexpr std::uint32_t GAS_GLOW = Palette::GAS_GLOW;
    static constexpr std::uint32_t DYNAMITE = 0xC8322A;
    static constexpr std::uint32_t DYNAMITE_DARK = 0x7E1A16;
    static constexpr std::uint32_t DYNAMITE_LIGHT = 0xEE6A55;
    static constexpr std::uint32_t TIMER = 0x23262B;
    static constexpr std::uint32_t SCREEN = 0x10151A;
    static constexpr std::uint32_t TAPE = 0x9A9A92;
    static constexpr std::uint32_t SPARK = Palette::SPARK;
    static constexpr std::uint32_t SPARK_HOT = Palette::SPARK_HOT;
    static constexpr std::uint32_t SPRAY_PINK = 0xE2409C;
    static constexpr std::uint32_t SPRAY_YELLOW = 0xF6D33C;
    static constexpr std::uint32_t SPRAY_CYAN = 0x3FC3E0;
    static constexpr std::uint32_t SPRAY_INK = 0x2A1030;
    static constexpr std::uint32_t PAPER = 0xFBF6E8;
    static constexpr std::uint32_t PAPER_SHADE = 0xE2D9C0;
    static constexpr std::uint32_t PAPER_INK = 0x3A332B;
    static constexpr std::uint32_t STAMP_RED = 0xC42A2A;
    static constexpr std::uint32_t SEAL = 0xB0262B;
    static constexpr std::uint32_t MONEY = 0x6BA35A;
    static constexpr std::uint32_t MONEY_DARK = 0x3F6E3A;
    static constexpr std::uint32_t MONEY_LIGHT = 0xB7D9A0;
    static constexpr std::uint32_t COIN = 0xF0C04A;
    static constexpr std::uint32_t COIN_DARK = 0xB0801E;
    // The same value as EYE_WHITE under a separate name, so either can be tinted without touching
    // the other.
    static constexpr std::uint32_t CLOUD = 0xFFFFFF;
    static constexpr std::uint32_t CLOUD_SHADE = 0xD5E3F1;
    static constexpr std::uint32_t CLOUD_INK = 0x4A5B78;
};

} // namespace zozizav
