#pragma once
// A block of whole pixels [x0, x1) x [y0, y1), for areas of a bitmap that
// are drawn or shown again.
#include <algorithm>

namespace platform {

struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

    [[nodiscard]] bool empty() const { return x1 <= x0 || y1 <= y0; }
    [[nodiscard]] int width() const { return x1 - x0; }
    [[nodiscard]] int height() const { return y1 - y0; }
    [[nodiscard]] long area() const { return empty() ? 0 : long(width()) * long(height()); }
    [[nodiscard]] PixelRect intersect(const PixelRect& o) const
    {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    /// The smallest block holding both; an empty side is ignored.
    [[nodiscard]] PixelRect unite(const PixelRect& o) const
    {
        if (empty()) {
            return o;
        }
        if (o.empty()) {
            return *this;
        }
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

} // namespace platform
