/*
 * Draws a picture into an output buffer by way of two tables that name, for each output column and
 * row, the two source pixels to mix and their weight. Both public calls run fit first, which
 * rebuilds the area and the tables when a size has changed; drawRow and drawSpan rely on them.
 * drawBlock searches the tables backwards, from source block to output pixels, and draws through
 * the same drawSpan as drawAll, so a partial update matches a full one.
 */
#include "platform/host/FrameScaler.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform {

namespace {

constexpr std::uint32_t BAR = 0xFF000000;

} // namespace

void FrameScaler::fit(const BitmapData& image, const Output& out)
{
    // The stored sizes start at -1, so the first call with real sizes gets past this. The address
    // and pitch of the output are not compared, as the tables depend on sizes alone.
    if (out.width == _fittedW && out.height == _fittedH && image.width() == _imageW && image.height() == _imageH) {
        return;
    }
    _fittedW = out.width;
    _fittedH = out.height;
    _imageW = image.width();
    _imageH = image.height();
    _box = Letterbox::fit(out.width, out.height, image.width(), image.height());
    _areaX = int(_box.area.x);
    _areaY = int(_box.area.y);
    _areaW = int(_box.area.width);
    _areaH = int(_box.area.height);
    auto make = [](std::vector<Tap>& into, int outCount, int inCount) {
        into.resize(std::size_t(std::max(0, outCount)));
        double step = outCount > 0 ? double(inCount) / outCount : 0;
        for (int i = 0; i < outCount; ++i) {
            // Lines up pixel centres. From 2 pixels to 4 the step is 0.5: output 1 falls at 0.25,
            // so it mixes pixels 0 and 1 with weight 64, while outputs 0 and 3 are clamped to the
            // edge pixels.
            double s = std::clamp((i + 0.5) * step - 0.5, 0.0, double(inCount - 1));
            int a = int(std::floor(s));
            int b = std::min(a + 1, inCount - 1);
            into[std::size_t(i)] = {a, b, std::uint32_t(std::lround((s - a) * 256))};
        }
    };
    make(_columns, _areaW, _imageW);
    make(_rows, _areaH, _imageH);
}

PixelRect FrameScaler::drawAll(const BitmapData& image, const Output& out)
{
    fit(image, out);
    for (int y = 0; y < out.height; ++y) {
        drawRow(image, y, out);
    }
    return {0, 0, out.width, out.height};
}

PixelRect FrameScaler::drawBlock(const BitmapData& image, const PixelRect& block, const Output& out)
{
    fit(image, out);
    // The output pixels whose samples take anything from the block.
    auto reach = [](const std::vector<Tap>& taps, int lo, int hi) {
        int first = -1, last = -1;
        for (int i = 0; i < int(taps.size()); ++i) {
            const Tap& t = taps[std::size_t(i)];
            // A second pixel of weight 0 adds nothing, so a change to it needs no redraw.
            if ((t.a >= lo && t.a < hi) || (t.w > 0 && t.b >= lo && t.b < hi)) {
                if (first < 0) {
                    first = i;
                }
                last = i;
            }
        }
        return std::pair{first, last + 1};
    };
    auto [r0, r1] = reach(_rows, block.y0, block.y1);
    auto [c0, c1] = reach(_columns, block.x0, block.x1);
    // When shrinking, a block can fall between samples: from 8 pixels to 2 the taps are 1, 2 and
    // 5, 6, so a change to 3 and 4 shows nowhere.
    if (r0 < 0 || c0 < 0) {
        return {};
    }
    PixelRect drawn = PixelRect{_areaX + c0, _areaY + r0, _areaX + c1, _areaY + r1}.intersect(
        {0, 0, out.width, out.height});
    for (int y = drawn.y0; y < drawn.y1; ++y) {
        drawSpan(image, y, drawn.x0, drawn.x1, out);
    }
    return drawn;
}

void FrameScaler::drawRow(const BitmapData& image, int y, const Output& out) const
{
    // Widened before the multiplication so that a large buffer cannot overflow int. The pitch may
    // exceed the width; pixels past the width are left alone.
    std::uint32_t* row = out.pixels + std::ptrdiff_t(y) * out.pitch;
    int inside = y - _areaY;
    if (inside < 0 || inside >= _areaH || _areaW <= 0) {
        std::fill_n(row, out.width, BAR);
        return;
    }
    int x0 = std::clamp(_areaX, 0, out.width), x1 = std::clamp(_areaX + _areaW, 0, out.width);
    std::fill_n(row, x0, BAR);
    std::fill(row + x1, row + out.width, BAR);
    drawSpan(image, y, x0, x1, out);
}

void FrameScaler::drawSpan(const BitmapData& image, int y, int x0, int x1, const Output& out) const
{
    std::uint32_t* row = out.pixels + std::ptrdiff_t(y) * out.pitch;
    int inside = y - _areaY;
    const std::uint32_t* src = image.pixels();
    int w = image.width();
    if (_areaW == image.width() && _areaH == image.height()) {
        // At equal sizes the source column is the output column less the area's offset. The copy
        // keeps the picture's own top byte, where the scaled path writes 0xFF.
        std::memcpy(row + x0, src + std::ptrdiff_t(inside) * w + (x0 - _areaX), std::size_t(x1 - x0) * 4);
        return;
    }
    const Tap& ty = _rows[std::size_t(inside)];
    const std::uint32_t* ra = src + std::ptrdiff_t(ty.a) * w;
    const std::uint32_t* rb = src + std::ptrdiff_t(ty.b) * w;
    std::uint32_t wy = ty.w, vy = 256 - wy;
    for (int x = x0; x < x1; ++x) {
        const Tap& tx = _columns[std::size_t(x - _areaX)];
        std::uint32_t wx = tx.w, vx = 256 - wx;
        std::uint32_t p[4] = {ra[tx.a], ra[tx.b], rb[tx.a], rb[tx.b]};
        // As the weights sum to 65536, a channel reaches at most 255 * 65536, which fits 32 bits
        // and cannot spill into its neighbour.
        std::uint32_t k[4] = {vx * vy, wx * vy, vx * wy, wx * wy}; // sum 65536
        std::uint32_t r = 0, g = 0, b = 0;
        for (int i = 0; i < 4; ++i) {
            r += ((p[i] >> 16) & 0xFF) * k[i];
            g += ((p[i] >> 8) & 0xFF) * k[i];
            b += (p[i] & 0xFF) * k[i];
        }
        // Adding half of 65536 rounds to nearest. With wx 64 and wy 0, channel values 100 and 200
        // give 125.
        row[x] = BAR | ((r + 32768) >> 16) << 16 | ((g + 32768) >> 16) << 8 | ((b + 32768) >> 16);
    }
}

} // namespace platform
