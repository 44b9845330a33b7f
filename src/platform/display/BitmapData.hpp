#pragma once
// A bitmap in memory: premultiplied ARGB32 rows, the native format of the
// renderer. Pixel accessors speak straight (unpremultiplied) 0xAARRGGBB, as
// display lists do. Made with std::make_shared; after dispose() the bitmap is
// 0 x 0 and every operation on it does nothing.
#include "platform/display/Geometry.hpp"

#include <cstdint>
#include <memory>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace platform {

class DisplayObject;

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
    /// Copies a region of `source` to `dest`, replacing pixels (alpha included).
    void copyPixels(const BitmapData& source, const Rectangle& sourceRect, Point dest);
    /// Renders a display object into this bitmap, composited over what is there: its own
    /// transform is ignored, `matrix` (if given) places it, `clip` (if given) limits the area.
    void draw(const DisplayObject& source, const Matrix* matrix = nullptr, const Rectangle* clip = nullptr);
    /// True when both have the same size and every pixel matches in all four channels.
    [[nodiscard]] bool equals(const BitmapData& other) const;
    [[nodiscard]] std::shared_ptr<BitmapData> clone() const;
    /// A copy of width x height sampled with nearest-neighbour scaling.
    [[nodiscard]] std::shared_ptr<BitmapData> scaledNearest(int width, int height) const;
    void dispose();
    [[nodiscard]] bool isDisposed() const { return _disposed; }

    /// A cairo surface over the pixels, for the renderer (valid until dispose()).
    [[nodiscard]] cairo_surface_t* surface() const;
    /// Tells the cached surface that the pixels were changed directly.
    void markDirty() const;

private:
    int _width;
    int _height;
    bool _transparent;
    bool _disposed = false;
    std::vector<std::uint32_t> _pixels;
    mutable cairo_surface_t* _surface = nullptr;
};

} // namespace platform
