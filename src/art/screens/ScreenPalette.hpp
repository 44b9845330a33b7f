#pragma once
// The colours of everything around the board. The frames and panels are
// blued steel with brass trim, the pipeline's own metals, so that the HUD
// and the menus belong to the same machine; the score card and level select
// are office folders (kraft, red, grey) on which the game's texts read in
// black; stars are warm gold. Light comes from the top left, as on the board.
#include "art/board/Palette.hpp"

#include <cstdint>

namespace zozizav {

struct ScreenPalette {
    ScreenPalette() = delete;

    static constexpr std::uint32_t INK = Palette::INK;
    static constexpr std::uint32_t INK_METAL = Palette::INK_METAL;
    static constexpr std::uint32_t SHADOW = Palette::SHADOW;

    // Blued steel of frames and panels.
    static constexpr std::uint32_t STEEL_DEEP = 0x141E25;
    static constexpr std::uint32_t STEEL_DARK = 0x1E2D37;
    static constexpr std::uint32_t STEEL = 0x2F4553;
    static constexpr std::uint32_t STEEL_MID = 0x43606F;
    static constexpr std::uint32_t STEEL_LIGHT = 0x6F8E9D;
    static constexpr std::uint32_t STEEL_SHINE = 0xB3CBD6;

    // Brass trim, the pipes' flanges.
    static constexpr std::uint32_t BRASS_DARK = 0x85560F;
    static constexpr std::uint32_t BRASS = Palette::FLANGE;
    static constexpr std::uint32_t BRASS_LIGHT = Palette::FLANGE_LIGHT;
    static constexpr std::uint32_t BRASS_SHINE = 0xFFF3C4;

    // Enamel plates and paper.
    static constexpr std::uint32_t ENAMEL = 0xF3EAD3;
    static constexpr std::uint32_t ENAMEL_SHADE = 0xCFC2A2;
    static constexpr std::uint32_t PAPER = 0xFAF5E8;
    static constexpr std::uint32_t PAPER_SHADE = 0xE2D8C2;
    static constexpr std::uint32_t PAPER_LINE = 0xB9C9D4;

    // Folders.
    static constexpr std::uint32_t KRAFT_DARK = 0x8E7550;
    static constexpr std::uint32_t KRAFT = 0xCBB287;
    static constexpr std::uint32_t KRAFT_LIGHT = 0xE5D4AE;
    static constexpr std::uint32_t RED_DARK = 0x6F1E17;
    static constexpr std::uint32_t RED = 0xB03E2E;
    static constexpr std::uint32_t RED_LIGHT = 0xD8705A;
    static constexpr std::uint32_t GREY_DARK = 0x5F5E55;
    static constexpr std::uint32_t GREY = 0x96948A;
    static constexpr std::uint32_t GREY_LIGHT = 0xC1BFB4;

    // Stars, marks and the focus frame.
    static constexpr std::uint32_t STAR_DARK = 0xA55F07;
    static constexpr std::uint32_t STAR = 0xF4B42A;
    static constexpr std::uint32_t STAR_LIGHT = 0xFFE386;
    static constexpr std::uint32_t STAR_OFF = 0x8C8A80;
    static constexpr std::uint32_t STAR_OFF_LIGHT = 0xB9B7AC;
    static constexpr std::uint32_t CHECK_DARK = 0x1F6326;
    static constexpr std::uint32_t CHECK = 0x3E9E3A;
    static constexpr std::uint32_t CHECK_LIGHT = 0x8ED36A;
    static constexpr std::uint32_t CROSS_DARK = 0x7A1A12;
    static constexpr std::uint32_t CROSS = 0xD23B2B;
    static constexpr std::uint32_t CROSS_LIGHT = 0xF4826A;
    static constexpr std::uint32_t FOCUS = 0xFFD13A;
    static constexpr std::uint32_t FOCUS_HOT = 0xFF8F1F;
    static constexpr std::uint32_t FOCUS_LIGHT = 0xFFF4B0;

    // The gas, as the pipes show it.
    static constexpr std::uint32_t GAS_EDGE = Palette::GAS_EDGE;
    static constexpr std::uint32_t GAS = Palette::GAS;
    static constexpr std::uint32_t GAS_CORE = Palette::GAS_CORE;
    static constexpr std::uint32_t GAS_GLOW = Palette::GAS_GLOW;
};

} // namespace zozizav
