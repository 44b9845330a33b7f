#pragma once
// How a run of text looks: face, size, colour, weight, paragraph alignment and
// spacing. Sizes and spacing are in pixels of the field's own coordinates.
#include <cstdint>

namespace platform {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    /// The id the face was registered under with Fonts::registerFont; -1 is the system sans.
    int font = -1;
    double size = 12;
    std::uint32_t color = 0x000000; // 0xRRGGBB
    bool bold = false;
    TextAlign align = TextAlign::Left;
    /// Extra space between lines.
    double leading = 0;
    /// Extra space between neighbouring characters.
    double letterSpacing = 0;

    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

} // namespace platform
