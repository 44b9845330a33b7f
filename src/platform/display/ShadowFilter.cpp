/*
 * Turns the filter's settings into whole-pixel offsets and blur radii through one helper, so that
 * the margin calculation and the pixel pass agree. The pixel pass copies the block's alpha into
 * one float plane, blurs a second plane derived from it, then reads that plane shifted by the
 * offset while rewriting each pixel in place. The float buffers are members reused between calls,
 * so one instance can't serve two calls at once.
 */
#include "platform/display/ShadowFilter.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr int PASSES = 2;

struct Offsets {
    int dx, dy, rx, ry;
};

// Non-finite settings count as 0, and distance and blur are clamped before rounding to keep the
// results small. A blur of 4 gives radius 2, a window of 5 pixels; 0 leaves that axis unblurred.
Offsets offsets(const DropShadowFilter& f)
{
    auto safe = [](double v) { return std::isfinite(v) ? v : 0.0; };
    double rad = safe(f.angle) * std::numbers::pi / 180.0;
    double distance = std::clamp(safe(f.distance), -1000.0, 1000.0);
    // A box of about blurX pixels across, run twice for a softer edge.
    auto radius = [&](double blur) { return int(std::lround(std::clamp(safe(blur), 0.0, 255.0) / 2)); };
    return {int(std::lround(distance * std::cos(rad))), int(std::lround(distance * std::sin(rad))), radius(f.blurX),
            radius(f.blurY)};
}

} // namespace

ShadowFilter::Reach ShadowFilter::reach(const DropShadowFilter& filter)
{
    // An inner shadow is scaled by the object's alpha, so it never leaves the object and needs no
    // margin.
    if (filter.inner) {
        return {};
    }
    Offsets o = offsets(filter);
    // Each pass spreads by one radius. With dx 4 and rx 2, bx is 4, giving 4 pixels on the left
    // and 8 on the right.
    int bx = PASSES * o.rx, by = PASSES * o.ry;
    return {std::max(0, -o.dx) + bx, std::max(0, -o.dy) + by, std::max(0, o.dx) + bx, std::max(0, o.dy) + by};
}

void ShadowFilter::blur(std::vector<float>& plane, int width, int height, int rx, int ry, float outside)
{
    // Running box sums; what lies beyond the block counts as `outside`.
    auto pass = [&](int count, int length, int stride, int step, int r) {
        if (r <= 0) {
            return;
        }
        float scale = 1.0f / float(2 * r + 1);
        _line.resize(std::size_t(length));
        for (int line = 0; line < count; ++line) {
            float* p = plane.data() + std::ptrdiff_t(line) * stride;
            // The line is copied first because the output overwrites the plane while the window
            // still needs the original values behind it.
            for (int i = 0; i < length; ++i) {
                _line[std::size_t(i)] = p[std::ptrdiff_t(i) * step];
            }
            auto at = [&](int i) { return i < 0 || i >= length ? outside : _line[std::size_t(i)]; };
            float sum = 0;
            for (int k = -r; k <= r; ++k) {
                sum += at(k);
            }
            for (int i = 0; i < length; ++i) {
                p[std::ptrdiff_t(i) * step] = sum * scale;
                // Slides the window one pixel on, so the cost per pixel doesn't depend on the
                // radius.
                sum += at(i + r + 1) - at(i - r);
            }
        }
    };
    for (int n = 0; n < PASSES; ++n) {
        pass(height, width, width, 1, rx);
        pass(width, height, 1, width, ry);
    }
}

void ShadowFilter::apply(std::uint32_t* pixels, int width, int height, const DropShadowFilter& f)
{
    if (width <= 0 || height <= 0) {
        return;
    }
    Offsets o = offsets(f);
    std::size_t n = std::size_t(width) * std::size_t(height);
    _alpha.resize(n);
    _shadow.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        _alpha[i] = float(pixels[i] >> 24) / 255.0f;
    }
    // Outer: the shape itself casts; inner: the space around it does, onto the shape.
    for (std::size_t i = 0; i < n; ++i) {
        _shadow[i] = f.inner ? 1.0f - _alpha[i] : _alpha[i];
    }
    blur(_shadow, width, height, o.rx, o.ry, f.inner ? 1.0f : 0.0f);

    double strength = std::isfinite(f.strength) ? std::max(0.0, f.strength) : 1.0;
    double shadowAlpha = std::isfinite(f.alpha) ? std::clamp(f.alpha, 0.0, 1.0) : 1.0;
    double cr = ((f.color >> 16) & 0xFF) / 255.0, cg = ((f.color >> 8) & 0xFF) / 255.0, cb = (f.color & 0xFF) / 255.0;
    float outside = f.inner ? 1.0f : 0.0f;
    for (int y = 0; y < height; ++y) {
        int sy = y - o.dy;
        for (int x = 0; x < width; ++x) {
            int sx = x - o.dx;
            float cast = sx < 0 || sy < 0 || sx >= width || sy >= height
                             ? outside
                             : _shadow[std::size_t(sy) * std::size_t(width) + std::size_t(sx)];
            std::size_t i = std::size_t(y) * std::size_t(width) + std::size_t(x);
            double objectAlpha = _alpha[i];
            double sa = std::min(1.0, double(cast) * strength) * shadowAlpha;
            if (f.inner) {
                sa *= objectAlpha;
            }
            double keep; // how much of the object shows
            double shadowShare; // how much of the shadow shows
            if (f.inner) {
                keep = f.knockout || f.hideObject ? 0.0 : 1.0 - sa;
                shadowShare = sa;
            } else if (f.hideObject) {
                keep = 0;
                shadowShare = sa;
            } else {
                keep = f.knockout ? 0.0 : 1.0;
                // The shadow lies under the object: alpha 51 (0.2) with sa 0.5 gives a share of
                // 0.4, so the resulting alpha is 51 + 102 = 153.
                shadowShare = sa * (1.0 - objectAlpha);
            }
            std::uint32_t p = pixels[i];
            auto mix = [&](int shift, double shadowChannel) {
                // Channels are premultiplied, so the tint is weighted by its share just as alpha
                // is.
                double v = double((p >> shift) & 0xFF) * keep + shadowChannel * 255.0 * shadowShare;
                return std::uint32_t(std::clamp(std::lround(v), 0L, 255L)) << shift;
            };
            pixels[i] = mix(24, 1.0) | mix(16, cr) | mix(8, cg) | mix(0, cb);
        }
    }
}

} // namespace platform
