#pragma once
// Puts the stage's picture into a window's own pixels, letterboxed: copied
// when the sizes match, else scaled bilinearly; the bars are black. Only the
// window pixels that a changed block of the picture reaches are drawn again,
// with the same result as drawing them all.
#include "platform/display/BitmapData.hpp"
#include "platform/display/PixelRect.hpp"
#include "platform/host/Letterbox.hpp"

#include <cstdint>
#include <vector>

namespace platform {

class FrameScaler {
public:
    /// 32-bit pixels with the colour in the low 24 bits (XRGB or ARGB), `pitch` pixels a row.
    struct Output {
        std::uint32_t* pixels = nullptr;
        int width = 0;
        int height = 0;
        int pitch = 0;
    };

    /// Draws the whole output (the bars too); returns it as a block.
    PixelRect drawAll(const BitmapData& image, const Output& out);
    /// Draws again the output pixels that the picture's block reaches; returns them.
    PixelRect drawBlock(const BitmapData& image, const PixelRect& block, const Output& out);

private:
    struct Tap {
        int a = 0, b = 0;   // the two source pixels
        std::uint32_t w = 0; // weight of b, 0..256
    };
    void fit(const BitmapData& image, const Output& out);
    void drawRow(const BitmapData& image, int y, const Output& out) const;
    /// Output pixels [x0, x1) of row y, all inside the picture's area.
    void drawSpan(const BitmapData& image, int y, int x0, int x1, const Output& out) const;

    Letterbox _box;
    int _areaX = 0, _areaY = 0, _areaW = 0, _areaH = 0;
    int _fittedW = -1, _fittedH = -1, _imageW = -1, _imageH = -1;
    std::vector<Tap> _columns; // one per output column of the picture's area
    std::vector<Tap> _rows;    // one per output row of the picture's area
};

} // namespace platform
