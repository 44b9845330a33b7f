#pragma once
// Pieces the renderer and the redraw regions share: pixel blocks of what an
// object covers, and digests of what a subtree looks like. Internal to the
// display module.
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/PixelRect.hpp"
#include "platform/display/ShadowFilter.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace platform::renderparts {

inline PixelRect grown(const PixelRect& p, const ShadowFilter::Reach& r)
{
    return {p.x0 - r.left, p.y0 - r.top, p.x1 + r.right, p.y1 + r.bottom};
}

/// The pixels a rectangle touches, with one more all round for antialiasing.
inline PixelRect outward(const Rectangle& r)
{
    if (!std::isfinite(r.x) || !std::isfinite(r.y) || !std::isfinite(r.width) || !std::isfinite(r.height) ||
        r.width < 0 || r.height < 0) {
        return {};
    }
    constexpr double LIMIT = 1 << 24;
    auto lo = [&](double v) { return int(std::clamp(std::floor(v), -LIMIT, LIMIT)) - 1; };
    auto hi = [&](double v) { return int(std::clamp(std::ceil(v), -LIMIT, LIMIT)) + 1; };
    return {lo(r.x), lo(r.y), hi(r.right()), hi(r.bottom())};
}

/// Something to draw: lines along an axis have no area but still show.
inline bool drawable(const Rectangle& r) { return r.width > 0 || r.height > 0; }

/// The transformed bounds of a rectangle, flat ones included (Matrix::transformRect drops those).
inline Rectangle box(const Matrix& m, const Rectangle& r)
{
    Point p[4] = {m.transformPoint({r.x, r.y}), m.transformPoint({r.right(), r.y}),
                  m.transformPoint({r.x, r.bottom()}), m.transformPoint({r.right(), r.bottom()})};
    double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (const auto& q : p) {
        l = std::min(l, q.x);
        t = std::min(t, q.y);
        rr = std::max(rr, q.x);
        bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
}

/// Unites two boxes, flat ones included; `any` says whether `into` holds one yet.
inline void unite(Rectangle& into, bool& any, const Rectangle& r)
{
    if (!any) {
        into = r;
        any = true;
        return;
    }
    double l = std::min(into.x, r.x), t = std::min(into.y, r.y);
    double rr = std::max(into.right(), r.right()), bb = std::max(into.bottom(), r.bottom());
    into = {l, t, rr - l, bb - t};
}

inline bool invertible(const Matrix& m)
{
    double det = m.a * m.d - m.b * m.c;
    return det != 0 && std::isfinite(det) && std::isfinite(m.tx) && std::isfinite(m.ty);
}

/// The object's own colour transform with its alpha folded in.
inline ColorTransform ownTransform(const DisplayObject& o)
{
    ColorTransform t = o.colorTransform();
    double a = std::isfinite(o.alpha()) ? std::clamp(o.alpha(), 0.0, 1.0) : 1.0;
    t.alphaMultiplier *= a;
    t.alphaOffset *= a;
    return t;
}

inline ShadowFilter::Reach totalReach(const std::vector<DropShadowFilter>& filters)
{
    ShadowFilter::Reach total;
    for (const auto& f : filters) {
        auto r = ShadowFilter::reach(f);
        total.left += r.left;
        total.top += r.top;
        total.right += r.right;
        total.bottom += r.bottom;
    }
    return total;
}

/// A digest of what an object and its subtree look like.
class Digest {
public:
    void add(std::uint64_t v) { _h ^= v + 0x9e3779b97f4a7c15ull + (_h << 6) + (_h >> 2); }
    void add(double v)
    {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        add(bits);
    }
    void add(const void* p) { add(std::uint64_t(reinterpret_cast<std::uintptr_t>(p))); }
    void add(const Matrix& m)
    {
        for (double v : {m.a, m.b, m.c, m.d, m.tx, m.ty}) {
            add(v);
        }
    }
    void add(const ColorTransform& t)
    {
        for (double v : {t.redMultiplier, t.greenMultiplier, t.blueMultiplier, t.alphaMultiplier, t.redOffset,
                         t.greenOffset, t.blueOffset, t.alphaOffset}) {
            add(v);
        }
    }
    void add(const DropShadowFilter& f)
    {
        for (double v : {f.distance, f.angle, f.alpha, f.blurX, f.blurY, f.strength}) {
            add(v);
        }
        add(std::uint64_t(f.color) << 3 | std::uint64_t(f.inner) << 2 | std::uint64_t(f.knockout) << 1 |
            std::uint64_t(f.hideObject));
    }
    [[nodiscard]] std::uint64_t value() const { return _h; }

private:
    std::uint64_t _h = 0xcbf29ce484222325ull;
};

/// Everything that shows of `o` below its own placement (or with it, for a descendant).
inline void digest(Digest& d, const DisplayObject& o, bool withPlacement, int depth)
{
    if (depth > 256) {
        return;
    }
    if (withPlacement) {
        d.add(o.matrix());
        d.add(o.alpha());
        d.add(o.colorTransform());
        d.add(std::uint64_t(o.visible()) << 1 | std::uint64_t(o.isMask()));
        if (!o.visible() || o.isMask()) {
            return;
        }
        if (const DisplayObject* mask = o.mask().get(); mask && mask != &o) {
            // Where the mask stands relative to the object, whether it is inside the subtree or not.
            d.add(mask);
            auto inv = o.concatenatedMatrix().inverted();
            d.add(inv ? mask->concatenatedMatrix().concat(*inv) : Matrix{});
            digest(d, *mask, false, depth + 1);
        }
    }
    d.add(o.contentVersion());
    for (const auto& f : o.filters()) {
        d.add(f);
    }
    if (auto* c = o.asContainer()) {
        const auto& children = c->childList();
        d.add(std::uint64_t(children.size()));
        for (const auto& child : children) {
            d.add(child.get());
            digest(d, *child, true, depth + 1);
        }
    }
}

/// Target-pixel bounds of what the object draws (invisible parts and masks left out).
inline Rectangle subtreeBounds(const DisplayObject& o, const DisplayObjectContainer* c, const Matrix& m,
                               bool withFilters)
{
    Rectangle r;
    bool any = false;
    Rectangle content = o.contentBounds();
    if (drawable(content)) {
        unite(r, any, box(m, content));
    }
    if (c) {
        for (const auto& child : c->childList()) {
            if (!child->visible() || child->isMask()) {
                continue;
            }
            Matrix cm = child->matrix().concat(m);
            if (!invertible(cm)) {
                continue;
            }
            Rectangle cb = subtreeBounds(*child, child->asContainer(), cm, true);
            if (drawable(cb)) {
                unite(r, any, cb);
            }
        }
    }
    if (withFilters && any && !o.filters().empty()) {
        auto reach = totalReach(o.filters());
        r = {r.x - reach.left, r.y - reach.top, r.width + reach.left + reach.right,
             r.height + reach.top + reach.bottom};
    }
    return any ? r : Rectangle{};
}

} // namespace platform::renderparts
