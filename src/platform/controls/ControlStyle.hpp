#pragma once
// How the controls look: faces, colours and sizes that a tool panel passes to
// each control it makes. The defaults are enamel-green buttons with brass end
// caps, blued-steel tracks and paper wells with dark ink, so that the controls
// sit well on the game's own panels; a game can give its own faces and colours.
#include "platform/text/Fonts.hpp"

#include <cstdint>

namespace platform {

struct ControlStyle {
    /// The face of every text (an id of Fonts::registerFont; SYSTEM is the system sans).
    int font = Fonts::SYSTEM;
    double textSize = 12;
    bool bold = true;

    /// Outlines of every part.
    std::uint32_t ink = 0x1F252B;
    /// Labels, on the dark panels the controls stand on.
    std::uint32_t labelText = 0xF3EAD3;

    /// Button faces at rest (top light, middle, bottom dark), and their captions.
    std::uint32_t faceLight = 0x5FAE5A;
    std::uint32_t face = 0x2F7A3A;
    std::uint32_t faceDark = 0x1A4A24;
    std::uint32_t caption = 0xFFFFFF;
    /// Button faces while pressed.
    std::uint32_t pressedLight = 0x2A3F4A;
    std::uint32_t pressed = 0x1E2D37;
    std::uint32_t pressedDark = 0x141E25;

    /// Brass trim: button caps, slider knobs, scroll thumbs.
    std::uint32_t trimLight = 0xF8D978;
    std::uint32_t trim = 0xE1A62C;
    std::uint32_t trimDark = 0x9A6410;

    /// The grooves of sliders and scroll bars.
    std::uint32_t track = 0x141E25;
    std::uint32_t trackLight = 0x43606F;

    /// Wells of text inputs and lists: paper with a shaded second row, dark text.
    std::uint32_t well = 0xFAF5E8;
    std::uint32_t wellShade = 0xEDE4CF;
    std::uint32_t wellText = 0x1F252B;
    /// The selected row of a list and the frame of a focused input.
    std::uint32_t selection = 0xFFD13A;
    std::uint32_t selectionText = 0x1F252B;
    std::uint32_t focus = 0xFF8F1F;
};

} // namespace platform
