/*
 * Lays out a frame of corners, edges and an optional centre. A new width or height is stored as
 * the wanted size, and the layout pass then moves the far-side pieces and stretches the edges
 * between the corners. The two axes are handled separately, each against the size last laid out,
 * and the centre is fitted last from the edges' results. A repeated size does no work, so a piece
 * given after a layout is not placed until the size changes.
 */
#include "ui/SlicedBorder.hpp"

#include "utils/GeneralUtils.hpp"

namespace zozizav {

namespace {

// A missing piece takes no room, so the sums in the layout need no null checks.
double widthOf(const SlicedBorder::Piece& piece) { return piece ? piece->width() : 0; }
double heightOf(const SlicedBorder::Piece& piece) { return piece ? piece->height() : 0; }

} // namespace

SlicedBorder::Piece SlicedBorder::adopt(Piece piece)
{
    if (piece) {
        addChild(piece);
    }
    return piece;
}

void SlicedBorder::setWidth(double w)
{
    _wantedWidth = w;
    updateDimensions();
}

void SlicedBorder::setHeight(double h)
{
    _wantedHeight = h;
    updateDimensions();
}

void SlicedBorder::updateDimensions()
{
    // An unset size never counts as changed, and a first size always does because nothing is laid
    // out yet.
    const bool heightChanged = _wantedHeight && _wantedHeight != _laidOutHeight;
    const bool widthChanged = _wantedWidth && _wantedWidth != _laidOutWidth;
    if (heightChanged) {
        const double h = *_wantedHeight;
        for (const Piece& piece : {_bottomLeft, _bottom, _bottomRight}) {
            if (piece) {
                piece->setY(h - piece->height());
            }
        }
        // The left corners decide for both side edges. With corners 10 high, a height of 50 gives
        // edges 30 high at y 10; at 20 or less the edges are hidden and keep their old size.
        const bool edges = h > heightOf(_topLeft) + heightOf(_bottomLeft);
        if (_left) {
            _left->setVisible(edges);
        }
        if (_right) {
            _right->setVisible(edges);
        }
        if (edges) {
            if (_left) {
                _left->setY(heightOf(_topLeft));
                _left->setHeight(h - heightOf(_topLeft) - heightOf(_bottomLeft));
            }
            if (_right) {
                _right->setY(heightOf(_topRight));
                _right->setHeight(h - heightOf(_topRight) - heightOf(_bottomRight));
            }
        }
    }
    if (widthChanged) {
        const double w = *_wantedWidth;
        for (const Piece& piece : {_topRight, _right, _bottomRight}) {
            if (piece) {
                piece->setX(w - piece->width());
            }
        }
        const bool edges = w > widthOf(_topLeft) + widthOf(_topRight);
        if (_top) {
            _top->setVisible(edges);
        }
        if (_bottom) {
            _bottom->setVisible(edges);
        }
        if (edges) {
            if (_top) {
                _top->setX(widthOf(_topLeft));
                _top->setWidth(w - widthOf(_topLeft) - widthOf(_topRight));
            }
            if (_bottom) {
                _bottom->setX(widthOf(_bottomLeft));
                _bottom->setWidth(w - widthOf(_bottomLeft) - widthOf(_bottomRight));
            }
        }
    }
    if (_fill && (heightChanged || widthChanged)) {
        // Runs after both axes because it copies the edges' visibility and size; one hidden edge
        // is enough to hide the centre.
        const bool hidden = (_right && !_right->visible()) || (_top && !_top->visible());
        _fill->setVisible(!hidden);
        if (!hidden) {
            _fill->setPosition(widthOf(_topLeft), heightOf(_topLeft));
            if (_top) {
                _fill->setWidth(_top->width());
            }
            if (_left) {
                _fill->setHeight(_left->height());
            }
        }
    }
    if (_wantedWidth) {
        _laidOutWidth = _wantedWidth;
    }
    if (_wantedHeight) {
        _laidOutHeight = _wantedHeight;
    }
}

void SlicedBorder::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Leaving the parent may drop the last reference, and members are still used after that.
    auto keep = weak_from_this().lock();
    GeneralUtils::smartDestroy(this);
    // The centre was never added as a child, so the teardown above does not reach it.
    if (_fill) {
        _fill->destroy();
    }
    _topLeft = _top = _topRight = _left = _right = _bottomLeft = _bottom = _bottomRight = _fill = nullptr;
    platform::Sprite::destroy();
}

} // namespace zozizav
