/*
 * Keeps an image as premultiplied 32-bit pixels in one vector, row after row, and lends the same
 * memory to cairo through a surface made on first use. fillRect() and copyPixels() call flush()
 * before touching the vector and markDirty() afterwards, so that cairo and direct access agree.
 * markDirty() also raises the version, by which isOpaque(), the repeated-copy check and users such
 * as Bitmap notice changes. Colours go in and out of the pixel methods unpremultiplied.
 */
#include "platform/display/BitmapData.hpp"

#include "platform/display/PixelMath.hpp"
#include "platform/display/Renderer.hpp"

#include <cairo.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace platform {

namespace {

using pixel::premultiply;
using pixel::unpremultiply;

int clampSize(int v) { return std::max(0, v); }

/// The whole pixels a rectangle touches, clipped to w x h: [x0, x1) x [y0, y1).
struct PixelSpan {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelSpan pixelSpan(const Rectangle& area, int w, int h)
{
    Rectangle r = area.intersection({0, 0, double(w), double(h)});
    if (r.isEmpty()) {
        return {};
    }
    // Rounds outwards, so a partly covered pixel counts as touched: x = 1.5 with width 2 covers
    // pixels 1 to 3, the span [1, 4).
    return {int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.right())), int(std::ceil(r.bottom()))};
}

// Gives each bitmap a number not used before, starting at 1. Unlike an address, it does not come
// back when a bitmap is freed, and the atomic counter keeps it unique across threads.
std::uint64_t nextSerial()
{
    static std::atomic<std::uint64_t> serial{0};
    return ++serial;
}

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : _width(clampSize(width)), _height(clampSize(height)), _transparent(transparent), _serial(nextSerial())
{
    if (!transparent) {
        // An opaque bitmap stores alpha 255 whatever the caller passes; the setters keep the same
        // rule.
        fillColor |= 0xFF000000u;
    }
    // Multiplying as size_t avoids int overflow for large sizes; negative sizes have already
    // become 0.
    _pixels.assign(std::size_t(_width) * std::size_t(_height), premultiply(fillColor));
}

BitmapData::~BitmapData()
{
    if (_surface) {
        cairo_surface_destroy(_surface);
    }
}

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return 0;
    }
    return unpremultiply(_pixels[std::size_t(y) * std::size_t(_width) + std::size_t(x)]);
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        return;
    }
    if (!_transparent) {
        argb |= 0xFF000000u;
    }
    _pixels[std::size_t(y) * std::size_t(_width) + std::size_t(x)] = premultiply(argb);
    markDirty();
}

void BitmapData::fillRect(const Rectangle& area, std::uint32_t argb)
{
    if (!_transparent) {
        argb |= 0xFF000000u;
    }
    PixelSpan s = pixelSpan(area, _width, _height);
    if (s.empty()) {
        // Nothing was written, so the version stays and cached results remain valid.
        return;
    }
    flush();
    std::uint32_t p = premultiply(argb);
    for (int y = s.y0; y < s.y1; ++y) {
        // Replaces the pixels, alpha included, without blending.
        std::fill_n(_pixels.begin() + std::ptrdiff_t(y) * _width + s.x0, s.x1 - s.x0, p);
    }
    markDirty();
}

// Clips the source rectangle to the source, shifts and clips the target to this bitmap, then moves
// the source corner by what was cut there. Pixels are replaced, not blended.
void BitmapData::copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest)
{
    PixelSpan s = pixelSpan(sourceRect, source._width, source._height);
    if (s.empty() || _width == 0 || _height == 0 || !std::isfinite(dest.x) || !std::isfinite(dest.y)) {
        return;
    }
    // The destination corner moves with the part of the source rectangle cut off at its top-left.
    double dx = std::floor(dest.x) + (s.x0 - std::floor(sourceRect.x));
    double dy = std::floor(dest.y) + (s.y0 - std::floor(sourceRect.y));
    PixelSpan d = pixelSpan({dx, dy, double(s.x1 - s.x0), double(s.y1 - s.y0)}, _width, _height);
    if (d.empty()) {
        return;
    }
    // A target starting at -2 loses 2 columns, so reading starts 2 further right. Casting dx and
    // dy is possible here because a non-empty span has already bounded them.
    int sx = s.x0 + (d.x0 - int(dx)), sy = s.y0 + (d.y0 - int(dy));
    int w = d.x1 - d.x0, h = d.y1 - d.y0;
    const LastCopy copy{source._serial, source._version, sx, sy, w, h, d.x0, d.y0, 0};
    const LastCopy& last = _lastCopy;
    // Skips a copy whose result is already in place: same source, region and target, with neither
    // bitmap changed since. The version stays too, so caches built on this bitmap survive.
    if (&source != this && last.source == copy.source && last.sourceVersion == copy.sourceVersion &&
        last.sx == sx && last.sy == sy && last.w == w && last.h == h && last.dx == d.x0 && last.dy == d.y0 &&
        last.versionAfter == _version) {
        return;
    }
    source.flush();
    flush();
    // A copy within one bitmap may overlap: go through a copy of the rows.
    std::vector<std::uint32_t> overlap;
    const std::uint32_t* from = source._pixels.data() + std::ptrdiff_t(sy) * source._width + sx;
    std::ptrdiff_t fromStride = source._width;
    if (&source == this) {
        overlap.resize(std::size_t(w) * std::size_t(h));
        for (int y = 0; y < h; ++y) {
            std::memcpy(overlap.data() + std::ptrdiff_t(y) * w, from + y * fromStride, std::size_t(w) * 4);
        }
        from = overlap.data();
        fromStride = w;
    }
    bool flatten = !_transparent && source._transparent;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* in = from + y * fromStride;
        std::uint32_t* out = _pixels.data() + std::ptrdiff_t(d.y0 + y) * _width + d.x0;
        if (flatten) {
            for (int x = 0; x < w; ++x) {
                // Dropping the alpha needs the straight colour: half-transparent red, stored as
                // 0x80800000, becomes 0xFFFF0000 rather than a dark red.
                out[x] = unpremultiply(in[x]) | 0xFF000000u;
            }
        } else {
            std::memcpy(out, in, std::size_t(w) * 4);
        }
    }
    markDirty();
    if (&source != this) {
        _lastCopy = copy;
        // Taken after markDirty(), so that the copy's own change does not count as a later one.
        // Copies within one bitmap are not remembered, as they change their own source.
        _lastCopy.versionAfter = _version;
    }
}

void BitmapData::draw(const DisplayObject& source, const Matrix* matrix, const Rectangle* clip)
{
    if (_width == 0 || _height == 0) {
        return;
    }
    Renderer::shared().draw(source, *this, matrix ? *matrix : Matrix{}, clip);
}

// Compares the stored pixels and the size; the transparency setting plays no part.
bool BitmapData::equals(const BitmapData& other) const
{
    flush();
    other.flush();
    return _width == other._width && _height == other._height && _pixels == other._pixels;
}

BitmapDifference BitmapData::compare(const BitmapData& other, int tolerance) const
{
    BitmapDifference result;
    result.sameSize = _width == other._width && _height == other._height;
    if (!result.sameSize) {
        return result;
    }
    flush();
    other.flush();
    for (std::size_t i = 0; i < _pixels.size(); ++i) {
        if (_pixels[i] == other._pixels[i]) {
            continue;
        }
        // The tolerance applies to straight channel values, alpha included, so faint pixels are
        // judged by their full colour.
        std::uint32_t a = unpremultiply(_pixels[i]), b = unpremultiply(other._pixels[i]);
        for (int shift = 0; shift < 32; shift += 8) {
            int ca = int((a >> shift) & 0xFF), cb = int((b >> shift) & 0xFF);
            if (std::abs(ca - cb) > tolerance) {
                ++result.differingPixels;
                // One channel beyond the tolerance is enough; stopping here counts the pixel once.
                break;
            }
        }
    }
    return result;
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    flush();
    // The clone has its own serial and version, and makes its own surface, since this one points
    // into this bitmap's vector.
    auto copy = std::make_shared<BitmapData>(_width, _height, _transparent, 0);
    copy->_pixels = _pixels;
    copy->_disposed = _disposed;
    return copy;
}

std::shared_ptr<BitmapData> BitmapData::scaledNearest(int width, int height) const
{
    auto scaled = std::make_shared<BitmapData>(width, height, _transparent, 0);
    if (_width == 0 || _height == 0 || scaled->_width == 0 || scaled->_height == 0) {
        return scaled;
    }
    flush();
    // Each target pixel takes the source pixel under its centre.
    std::vector<int> columns(std::size_t(scaled->_width));
    for (int x = 0; x < scaled->_width; ++x) {
        // Integer form of floor((x + 0.5) * source / target). From 4 columns to 2 it picks 1 and
        // 3; from 2 to 4 it picks 0, 0, 1, 1. The 64-bit factors keep the product from
        // overflowing.
        columns[std::size_t(x)] = std::min(_width - 1, int((2 * std::int64_t(x) + 1) * _width / (2 * std::int64_t(scaled->_width))));
    }
    for (int y = 0; y < scaled->_height; ++y) {
        int sy = std::min(_height - 1, int((2 * std::int64_t(y) + 1) * _height / (2 * std::int64_t(scaled->_height))));
        const std::uint32_t* in = _pixels.data() + std::ptrdiff_t(sy) * _width;
        std::uint32_t* out = scaled->_pixels.data() + std::ptrdiff_t(y) * scaled->_width;
        for (int x = 0; x < scaled->_width; ++x) {
            out[x] = in[columns[std::size_t(x)]];
        }
    }
    return scaled;
}

void BitmapData::dispose()
{
    // The surface goes first because it points into the vector's memory.
    if (_surface) {
        cairo_surface_destroy(_surface);
        _surface = nullptr;
    }
    _pixels.clear();
    _pixels.shrink_to_fit();
    _width = 0;
    _height = 0;
    _disposed = true;
    // Lets holders of cached results see that the pixels are gone. With the size at 0, later pixel
    // calls fall out at their range checks.
    ++_version;
}

// Returns null for an empty or disposed bitmap. The surface stays owned by the bitmap, so callers
// must not destroy it.
cairo_surface_t* BitmapData::surface() const
{
    if (!_surface && _width > 0 && _height > 0) {
        // The vector is never resized while the surface lives (dispose drops both).
        auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(_pixels.data()));
        _surface = cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, _width, _height, _width * 4);
    }
    return _surface;
}

void BitmapData::markDirty() const
{
    if (_surface) {
        cairo_surface_mark_dirty(_surface);
    }
    // Rises even without a surface, because caches depend on it.
    ++_version;
}

bool BitmapData::isOpaque() const
{
    if (!_transparent) {
        return _width > 0 && _height > 0;
    }
    // A scan costs a pass over the pixels, so its result is kept until the version changes.
    if (_opaqueScanned != _version) {
        flush();
        _opaque = !_pixels.empty() &&
                  std::all_of(_pixels.begin(), _pixels.end(), [](std::uint32_t p) { return p >= 0xFF000000u; });
        _opaqueScanned = _version;
    }
    return _opaque;
}

void BitmapData::flush() const
{
    if (_surface) {
        cairo_surface_flush(_surface);
    }
}

} // namespace platform
