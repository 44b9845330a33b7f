/*
 * Names 24-bit colours as compile-time constants that the drawing code hands to canvas fills,
 * strokes and gradient stops. A value packs red, green and blue as 0xRRGGBB: GAS, 0x5FC42C, is red
 * 95, green 196, blue 44. Opacity is not part of the value; callers pass it beside the colour, so
 * one constant serves both solid paint and faint overlays. Many families come as a dark, a middle
 * and a light tone, which gradients combine to make flat shapes look round, so the tones of a
 * family need to keep their order of brightness.
 */
#pragma once
// The board's colours. Light comes from the top left; shadows fall to the
// bottom right. Families keep to their own group so that a region's pieces
// sit together: metal and gas for the pipeline, greens and bark for the
// forest, reds, golds and straw for farmland, painted boards and slate for
// the rural buildings, and one water and one road scheme for all regions.
#include <cstdint>

namespace zozizav {

// The deleted constructor leaves this as a bare set of names. Static constexpr members are
// implicitly inline, so several sources can include the header without a separate definition.
struct Palette {
    Palette() = delete;

    // Outlines.
    static constexpr std::uint32_t INK = 0x2A231F;       // natural things
    // Cooler than INK, with blue its strongest channel where INK leans to red. PipeDrawer also
    // fills bolts and the rim of a crack with it, so it acts as a surface colour as well as a
    // line.
    static constexpr std::uint32_t INK_METAL = 0x1F252B; // pipes and machines
    static constexpr std::uint32_t SHADOW = 0x1A1408;

    // Pipeline.
    static constexpr std::uint32_t PIPE_DARK = 0x4A5866;
    // Sits between the dark walls and the light middle in the pipe's gradient, at 0.24 and 0.76 of
    // the width. Moving it close to either neighbour flattens the pipe's roundness.
    static constexpr std::uint32_t PIPE_MID = 0x8494A3;
    static constexpr std::uint32_t PIPE_LIGHT = 0xBFCCD7;
    static constexpr std::uint32_t PIPE_SHINE = 0xF0F6FA;
    static constexpr std::uint32_t FLANGE_DARK = 0x9A6410;
    static constexpr std::uint32_t FLANGE = 0xE1A62C;
    static constexpr std::uint32_t FLANGE_LIGHT = 0xF8D978;
    static constexpr std::uint32_t TANK_DARK = 0x862C12;
    // Also mixed 0.55 of the way towards TANK_DARK for the tank's shaded half, so a change here
    // moves that blend too.
    static constexpr std::uint32_t TANK = 0xD0552C;
    static constexpr std::uint32_t TANK_LIGHT = 0xF49B6C;
    // Lies along both walls of the gas, and again as the halo round a leak's jet, where it has to
    // stay dark enough to set the pale plume off from the ground.
    static constexpr std::uint32_t GAS_EDGE = 0x2C7C1A;
    static constexpr std::uint32_t GAS = 0x5FC42C;
    static constexpr std::uint32_t GAS_CORE = 0xB6F26A;
    // The palest gas tone, laid over the others as shine and bubbles, so it only shows while it
    // stays lighter than GAS_CORE.
    static constexpr std::uint32_t GAS_GLOW = 0xEEFFCB;
    static constexpr std::uint32_t PRINT_DARK = 0x17507F;
    // Paper of the blueprint, and the cover over the part of a piece not yet welded.
    static constexpr std::uint32_t PRINT = 0x2A70AE;
    static constexpr std::uint32_t PRINT_LINE = 0xEAF4FF;
    static constexpr std::uint32_t PRINT_GRID = 0x8FC3EA;
    static constexpr std::uint32_t SPARK = 0xFFE58A;
    static constexpr std::uint32_t SPARK_HOT = 0xFF8A1E;
    static constexpr std::uint32_t CONE = 0xF0641E;

    // Forest.
    static constexpr std::uint32_t LEAF_DARK = 0x1F5A25;
    static constexpr std::uint32_t LEAF = 0x3E8E34;
    static constexpr std::uint32_t LEAF_LIGHT = 0x8CCB4E;
    static constexpr std::uint32_t PINE_DARK = 0x123F2E;
    static constexpr std::uint32_t PINE = 0x22674A;
    static constexpr std::uint32_t PINE_LIGHT = 0x4E9A6B;
    // The three barks are not the forest's alone: the scaffold in PipeDrawer::build is painted
    // with them.
    static constexpr std::uint32_t BARK_DARK = 0x4A2E18;
    static constexpr std::uint32_t BARK = 0x7A5030;
    static constexpr std::uint32_t BARK_LIGHT = 0xA87A4E;

    // Farmland.
    static constexpr std::uint32_t BARN_DARK = 0x7E1E19;
    static constexpr std::uint32_t BARN = 0xB8342A;
    static constexpr std::uint32_t BARN_LIGHT = 0xDE5E48;
    static constexpr std::uint32_t TRIM = 0xF3EEE0;
    static constexpr std::uint32_t STRAW_DARK = 0xA9772A;
    static constexpr std::uint32_t STRAW = 0xDDAE4E;
    static constexpr std::uint32_t STRAW_LIGHT = 0xF5D98A;
    static constexpr std::uint32_t SOIL_DARK = 0x5C4023;
    static constexpr std::uint32_t SOIL = 0x846036;
    static constexpr std::uint32_t CORN_LEAF = 0x74993A;
    static constexpr std::uint32_t CORN_LEAF_LIGHT = 0xB8C85E;
    static constexpr std::uint32_t CORN_LEAF_DARK = 0x3F5F24;
    static constexpr std::uint32_t TASSEL = 0xE9C968;

    // Rural buildings.
    static constexpr std::uint32_t SLATE_DARK = 0x3B4350;
    static constexpr std::uint32_t SLATE = 0x5E6978;
    static constexpr std::uint32_t SLATE_LIGHT = 0x8A96A6;
    static constexpr std::uint32_t TILE_DARK = 0x7B2E1E;
    static constexpr std::uint32_t TILE = 0xB04A30;
    static constexpr std::uint32_t TILE_LIGHT = 0xD77456;
    static constexpr std::uint32_t SHINGLE_DARK = 0x4E3A2C;
    static constexpr std::uint32_t SHINGLE = 0x7A5C45;
    static constexpr std::uint32_t CREAM = 0xF1E6CC;
    static constexpr std::uint32_t CREAM_SHADE = 0xCDBE9E;
    static constexpr std::uint32_t SKY_BLUE = 0x9FC8E8;
    static constexpr std::uint32_t PAINT_BLUE = 0x8DB3CF;
    static constexpr std::uint32_t PAINT_TAN = 0xD9BE8C;
    static constexpr std::uint32_t GLASS = 0x5D89B4;
    static constexpr std::uint32_t GLASS_LIGHT = 0xBFE0F5;
    static constexpr std::uint32_t WOOD_GREY = 0x8E857A;
    static constexpr std::uint32_t WOOD_GREY_DARK = 0x5D554C;

    // Ground shared by all regions.
    static constexpr std::uint32_t GRASS_DARK = 0x4F6B2A;
    static constexpr std::uint32_t GRASS = 0x7C963E;
    static constexpr std::uint32_t GRASS_LIGHT = 0xA8BF5E;
    static constexpr std::uint32_t WATER_DEEP = 0x2F78A8;
    static constexpr std::uint32_t WATER = 0x3F90BF;
    static constexpr std::uint32_t WATER_SHALLOW = 0x6DB6D8;
    static constexpr std::uint32_t WATER_SHINE = 0xC9EDF7;
    static constexpr std::uint32_t BANK = 0xC2A66E;
    static constexpr std::uint32_t BANK_DARK = 0x7D6438;
    static constexpr std::uint32_t ASPHALT = 0x5A5E63;
    static constexpr std::uint32_t ASPHALT_DARK = 0x464A4F;
    static constexpr std::uint32_t ASPHALT_LIGHT = 0x73787D;
    static constexpr std::uint32_t KERB = 0xA9A293;
    static constexpr std::uint32_t ROAD_PAINT = 0xF0CE4E;
    static constexpr std::uint32_t DIRT = 0xA47E4F;
    static constexpr std::uint32_t DIRT_DARK = 0x7A5934;
    static constexpr std::uint32_t DIRT_LIGHT = 0xC39C68;
};

} // namespace zozizav
