/*
 * Shows shared pixel data through cairo, choosing the cheapest way that gives the right picture.
 * renderContent() passes plain alpha to cairo and sends other colour transforms through tinted(),
 * which keeps one recoloured copy. Since the data can change without telling the bitmap, both that
 * copy and contentVersion() rely on the data's own version counter.
 */
#include "platform/display/Bitmap.hpp"

#include "platform/display/PixelMath.hpp"
#include "platform/display/RenderContext.hpp"

#include <cairo.h>

#include <cmath>

namespace platform {

Bitmap::Bitmap(std::shared_ptr<BitmapData> data, bool smoothing) : _data(std::move(data)), _smoothing(smoothing) {}

void Bitmap::setBitmapData(std::shared_ptr<BitmapData> data)
{
    _data = std::move(data);
    _tinted.reset();
    // Forgets the address as well, since new data may be allocated where the old data was.
    _tintedFrom = nullptr;
    contentChanged();
}

void Bitmap::setSmoothing(bool v)
{
    _smoothing = v;
    contentChanged();
}

Rectangle Bitmap::contentBounds() const
{
    if (!_data) {
        return {};
    }
    return _data->rect();
}

// Tests the rectangle alone, so transparent pixels are hit too.
bool Bitmap::hitTestContent(Point local) const { return contentBounds().contains(local.x, local.y); }

std::uint64_t Bitmap::contentVersion() const
{
    // Any change of data, of its pixels or of the smoothing gives another value.
    std::uint64_t v = DisplayObject::contentVersion();
    v = v * 1000003u + reinterpret_cast<std::uintptr_t>(_data.get());
    v = v * 1000003u + (_data ? _data->version() : 0);
    return v * 2 + (_smoothing ? 1 : 0);
}

// Needs non-null data, which renderContent() has checked. The returned reference lasts until the
// copy is replaced by one of another size or dropped by setBitmapData().
const BitmapData& Bitmap::tinted(const ColorTransform& transform) const
{
    const BitmapData& source = *_data;
    // The address alone would miss pixels edited in place; the version catches those.
    if (_tinted && _tintedFrom == &source && _tintedVersion == source.version() && _tintedWith == transform &&
        _tinted->width() == source.width() && _tinted->height() == source.height()) {
        return *_tinted;
    }
    if (!_tinted || _tinted->width() != source.width() || _tinted->height() != source.height()) {
        _tinted = std::make_unique<BitmapData>(source.width(), source.height(), true, 0);
    }
    source.flush();
    const std::uint32_t* in = source.pixels();
    std::uint32_t* out = _tinted->pixels();
    std::size_t n = std::size_t(source.width()) * std::size_t(source.height());
    for (std::size_t i = 0; i < n; ++i) {
        // Stored pixels are premultiplied, while the transform works on straight colour, so each
        // pixel is converted there and back.
        out[i] = pixel::premultiply(pixel::transform(pixel::unpremultiply(in[i]), transform));
    }
    // The copy may already have a cairo surface from an earlier render, which has to learn of the
    // direct writes.
    _tinted->markDirty();
    _tintedFrom = &source;
    _tintedVersion = source.version();
    _tintedWith = transform;
    return *_tinted;
}

void Bitmap::renderContent(const RenderContext& context) const
{
    if (!_data || _data->width() == 0 || _data->height() == 0) {
        return;
    }
    const ColorTransform& t = context.colorTransform;
    bool alphaOnly = t.redMultiplier == 1 && t.greenMultiplier == 1 && t.blueMultiplier == 1 && t.redOffset == 0 &&
                     t.greenOffset == 0 && t.blueOffset == 0 && t.alphaOffset == 0;
    // A tinted copy already contains the alpha, so it is painted at 1 to avoid applying it twice.
    double alpha = alphaOnly ? std::min(1.0, t.alphaMultiplier) : 1.0;
    if (!(alpha > 0)) {
        return;
    }
    const BitmapData& shown = alphaOnly ? *_data : tinted(t);

    cairo_t* cr = context.cr;
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    bool unscaled = m.xx == 1 && m.yy == 1 && m.xy == 0 && m.yx == 0;
    if (unscaled) {
        // Whole pixels: a plain copy, and crisp art.
        cairo_matrix_init_translate(&m, std::round(m.x0), std::round(m.y0));
        cairo_set_matrix(cr, &m);
    }
    cairo_set_source_surface(cr, shown.surface(), 0, 0);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    cairo_pattern_set_filter(pattern, unscaled || !_smoothing ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_BILINEAR);
    if (unscaled && alpha >= 1) {
        cairo_rectangle(cr, 0, 0, shown.width(), shown.height());
        cairo_fill(cr);
        return;
    }
    // Painting the pattern alone (no clip, no path) lets cairo bound the work by the
    // image's own extent and keeps a transformed image on pixman's fast paths; the
    // filter softens its edges.
    if (alpha >= 1) {
        cairo_paint(cr);
    } else {
        cairo_paint_with_alpha(cr, alpha);
    }
}

} // namespace platform
