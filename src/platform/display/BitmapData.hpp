#pragma once
// A bitmap in memory: premultiplied ARGB32 rows, the native format of the
// renderer. Pixel accessors speak straight (unpremultiplied) 0xAARRGGBB, as
// display lists do. Made with std::make_shared; after dispose() the bitmap is
// 0 x 0 and every operation on it does nothing.
//
// Two ways in: pixels() for direct access, surface() for cairo. Whoever writes
// pixels() directly calls markDirty() afterwards; whoever draws on surface()
// with cairo calls flush() before the pixels are read (the operations here and
// the renderer do both themselves).
#include "platform/display/Geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;

/// The outcome of BitmapData::compare.
struct BitmapDifference {
    bool sameSize = false;
    /// Pixels whose channels differ by more than the tolerance (0 when the sizes differ).
    std::size_t differingPixels = 0;
    [[nodiscard]] bool equal() const { return sameSize && differingPixels == 0; }
};

class BitmapData {
public:
    /// A bitmap of width x height filled with `fillColor` (straight ARGB). An opaque
    /// bitmap (`transparent` false) keeps alpha 255 everywhere. Sizes below 0 count as 0.
    BitmapData(int width, int height, bool transparent = true, std::uint32_t fillColor = 0xFFFFFFFF);
    ~BitmapData();
    BitmapData(const BitmapData&) = delete;
    BitmapData& operator=(const BitmapData&) = delete;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool transparent() const { return _transparent; }
    [[nodiscard]] Rectangle rect() const { return {0, 0, double(_width), double(_height)}; }

    /// Straight ARGB of one pixel; 0 outside the bitmap.
    [[nodiscard]] std::uint32_t getPixel32(int x, int y) const;
    /// Sets one pixel from straight ARGB; ignored outside the bitmap.
    void setPixel32(int x, int y, std::uint32_t argb);

    /// Premultiplied ARGB32, `width()` pixels a row, rows contiguous.
    [[nodiscard]] std::uint32_t* pixels() { return _pixels.data(); }
    [[nodiscard]] const std::uint32_t* pixels() const { return _pixels.data(); }

    /// Fills a rectangle (clipped to the bitmap) with straight ARGB, replacing what was there.
    void fillRect(const Rectangle& area, std::uint32_t argb);
    /// Copies a region of `source` to `dest`, replacing pixels (alpha included; an
    /// opaque bitmap takes the colours at alpha 255). Both sides are clipped to
    /// their bitmaps; the source may be this bitmap, regions may overlap.
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest);
    /// Renders a display object into this bitmap, composited over what is there: its own
    /// transform, alpha, colour transform, mask, filters and visibility are ignored,
    /// `matrix` (if given) places it, `clip` (if given, in this bitmap's pixels) limits the area.
    /// Must not be called from inside a render pass (renderContent).
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr, const Rectangle* clip = nullptr);
    /// True when both have the same size and every pixel matches in all four channels.
    [[nodiscard]] bool equals(const BitmapData& other) const;
    /// Pixel-by-pixel comparison in all four channels (straight colour); a pixel counts
    /// as differing when some channel differs by more than `tolerance`.
    [[nodiscard]] BitmapDifference compare(const BitmapData& other, int tolerance = 0) const;
    [[nodiscard]] std::shared_ptr<BitmapData> clone() const;
    /// A copy of width x height sampled with nearest-neighbour scaling.
    [[nodiscard]] std::shared_ptr<BitmapData> scaledNearest(int width, int height) const;
    /// Releases the pixels; the bitmap becomes 0 x 0. Idempotent.
    void dispose();
    [[nodiscard]] bool isDisposed() const { return _disposed; }

    /// A cairo surface over the pixels, for the renderer (valid until dispose(); null when empty).
    [[nodiscard]] cairo_surface_t* surface() const;
    /// Tells the cached surface that the pixels were changed (and counts the change).
    void markDirty() const;
    /// Finishes cairo's pending drawing on surface() so that pixels() is current.
    void flush() const;
    /// Changes on every modification reported by markDirty (every operation here reports its own).
    [[nodiscard]] std::uint64_t version() const { return _version; }
    /// True when no pixel is even partly transparent (an opaque bitmap always; otherwise
    /// found by a scan, kept until the next change).
    [[nodiscard]] bool isOpaque() const;

private:
    int _width;
    int _height;
    bool _transparent;
    bool _disposed = false;
    std::vector<std::uint32_t> _pixels;
    mutable cairo_surface_t* _surface = nullptr;
    mutable std::uint64_t _version = 0;
    mutable std::uint64_t _opaqueScanned = ~std::uint64_t{0}; // the version the scan below is for
    mutable bool _opaque = false;
    // The last copyPixels into this bitmap. The same copy again, with neither bitmap changed
    // since, would leave every pixel as it is: it is skipped, and the version stays (a sprite
    // sheet's player copies its cell on every frame, often the cell it showed already).
    struct LastCopy {
        std::uint64_t source = 0; // its serial; 0: none
        std::uint64_t sourceVersion = 0;
        int sx = 0, sy = 0, w = 0, h = 0, dx = 0, dy = 0;
        std::uint64_t versionAfter = 0;
    };
    LastCopy _lastCopy;
    // Tells bitmaps apart even when a new one takes a freed one's address.
    std::uint64_t _serial;
};

} // namespace platform
