/*
 * Supplies the plain value types used to place, measure and tint drawings; their operations return
 * new values and leave the operands unchanged. An all-zero rectangle stands for "nothing":
 * intersection returns it when there is no overlap, and transformRect when its input is empty. The
 * two concat methods read in opposite directions, so check the order before chaining:
 * Matrix::concat applies its argument last, while ColorTransform::concat applies its argument
 * first.
 */
#pragma once
// Points, rectangles and 2-D affine matrices in the display-list convention:
// a matrix maps (x, y) to (a*x + c*y + tx, b*x + d*y + ty).
#include <algorithm>
#include <cmath>
#include <optional>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    // The comparisons are negated so that a NaN size counts as empty, just as zero and negative
    // sizes do.
    [[nodiscard]] bool isEmpty() const { return !(width > 0) || !(height > 0); }
    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    [[nodiscard]] bool contains(double px, double py) const
    {
        // Left and top edges are inside, right and bottom edges outside, so neighbours sharing an
        // edge do not both claim a point on it: with x = 0 and width = 10, px = 0 is in and px =
        // 10 is out.
        return px >= x && px < x + width && py >= y && py < y + height;
    }
    /// The smallest rectangle holding both; an empty side is ignored.
    [[nodiscard]] Rectangle unite(const Rectangle& o) const
    {
        if (isEmpty()) {
            return o;
        }
        if (o.isEmpty()) {
            return *this;
        }
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
        return {l, t, r - l, b - t};
    }
    [[nodiscard]] Rectangle intersection(const Rectangle& o) const
    {
        double l = std::max(x, o.x), t = std::max(y, o.y);
        double r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
        // Rectangles that merely touch give r == l or b == t and count as not overlapping.
        if (r <= l || b <= t) {
            return {};
        }
        return {l, t, r - l, b - t};
    }
    friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    [[nodiscard]] Point transformPoint(Point p) const
    {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// This matrix followed by `then` (first this, then `then`).
    [[nodiscard]] Matrix concat(const Matrix& then) const
    {
        // Moving by 10 and then scaling by 2 gives tx = 10 * 2 = 20, so x = 1 maps to 2 * 1 + 20 =
        // 22, the same as (1 + 10) * 2.
        return {a * then.a + b * then.c,   a * then.b + b * then.d,   c * then.a + d * then.c,
                c * then.b + d * then.d,   tx * then.a + ty * then.c + then.tx,
                tx * then.b + ty * then.d + then.ty};
    }
    /// Nothing for a singular matrix (a scale of 0).
    [[nodiscard]] std::optional<Matrix> inverted() const
    {
        double det = a * d - b * c;
        // The finite check also turns away entries that are NaN or overflow the determinant; a
        // tiny but non-zero determinant still gets an inverse.
        if (det == 0 || !std::isfinite(det)) {
            return std::nullopt;
        }
        return Matrix{d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
    /// Bounds of a rectangle after this transform.
    [[nodiscard]] Rectangle transformRect(const Rectangle& r) const
    {
        if (r.isEmpty()) {
            return {};
        }
        // All four corners are needed because a rotation or skew can make any of them the extreme
        // one; a quarter turn makes a 10 x 4 box 4 x 10.
        Point p[4] = {transformPoint({r.x, r.y}), transformPoint({r.right(), r.y}),
                      transformPoint({r.x, r.bottom()}), transformPoint({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const auto& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
    [[nodiscard]] static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    [[nodiscard]] static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
    friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// Per-channel multiplier and offset (offsets in 0..255 units), applied to
/// straight (not premultiplied) colour: c' = c * multiplier + offset.
struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    [[nodiscard]] bool isIdentity() const
    {
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    /// The transform that applies `inner` first, then this one.
    [[nodiscard]] ColorTransform concat(const ColorTransform& inner) const
    {
        // The inner offset is scaled by this multiplier: with multiplier 0.5 and offset 10 here
        // and an inner offset of 100, the result is 10 + 0.5 * 100 = 60.
        return {redMultiplier * inner.redMultiplier,
                greenMultiplier * inner.greenMultiplier,
                blueMultiplier * inner.blueMultiplier,
                alphaMultiplier * inner.alphaMultiplier,
                redOffset + redMultiplier * inner.redOffset,
                greenOffset + greenMultiplier * inner.greenOffset,
                blueOffset + blueMultiplier * inner.blueOffset,
                alphaOffset + alphaMultiplier * inner.alphaOffset};
    }
    friend bool operator==(const ColorTransform&, const ColorTransform&) = default;
};

} // namespace platform
