#include "platform/display/BitmapData.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

std::uint32_t premultiply(std::uint32_t argb)
{
    std::uint32_t a = argb >> 24;
    if (a == 255) {
        return argb;
    }
    auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (mul((argb >> 16) & 0xFF) << 16) | (mul((argb >> 8) & 0xFF) << 8) | mul(argb & 0xFF);
}

std::uint32_t unpremultiply(std::uint32_t p)
{
    std::uint32_t a = p >> 24;
    if (a == 255) {
        return p;
    }
    if (a == 0) {
        return 0;
    }
    auto div = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (div((p >> 16) & 0xFF) << 16) | (div((p >> 8) & 0xFF) << 8) | div(p & 0xFF);
}

int clampSize(int v) { return std::max(0, v); }

} // namespace

BitmapData::BitmapData(int width, int height, bool transparent, std::uint32_t fillColor)
    : _width(clampSize(width)), _height(clampSize(height)), _transparent(transparent)
{
    if (!transparent) {
        fillColor |= 0xFF000000u;
    }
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
    Rectangle r = area.intersection(rect());
    if (r.isEmpty()) {
        return;
    }
    int x0 = int(std::floor(r.x)), y0 = int(std::floor(r.y));
    int x1 = int(std::ceil(r.right())), y1 = int(std::ceil(r.bottom()));
    std::uint32_t p = premultiply(argb);
    for (int y = y0; y < y1; ++y) {
        std::fill_n(_pixels.begin() + std::ptrdiff_t(y) * _width + x0, x1 - x0, p);
    }
    markDirty();
}

bool BitmapData::equals(const BitmapData& other) const
{
    return _width == other._width && _height == other._height && _pixels == other._pixels;
}

std::shared_ptr<BitmapData> BitmapData::clone() const
{
    auto copy = std::make_shared<BitmapData>(_width, _height, _transparent, 0);
    copy->_pixels = _pixels;
    copy->_disposed = _disposed;
    return copy;
}

void BitmapData::dispose()
{
    if (_surface) {
        cairo_surface_destroy(_surface);
        _surface = nullptr;
    }
    _pixels.clear();
    _pixels.shrink_to_fit();
    _width = 0;
    _height = 0;
    _disposed = true;
}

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
}

} // namespace platform
