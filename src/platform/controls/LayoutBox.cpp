/*
 * Places children one after another along one axis by their drawn bounds, and does so again when
 * the spacing, the child list or its order changes. Listeners put on a child when it is added, and
 * taken off when it is removed, lead to the same layout. When the box's own extent changes it
 * sends resize, so that an enclosing box can follow.
 */
#include "platform/controls/LayoutBox.hpp"

namespace platform {

LayoutBox::LayoutBox(Direction direction, double spacing) : _direction(direction), _spacing(spacing) {}

void LayoutBox::setSpacing(double gap)
{
    _spacing = gap;
    layout();
}

std::shared_ptr<DisplayObject> LayoutBox::addChildAt(std::shared_ptr<DisplayObject> child, int index)
{
    auto added = Sprite::addChildAt(std::move(child), index);
    // Listeners go on only if the child ended up in this box.
    if (added->parent() == this) {
        added->addEventListener(Event::ADDED_TO_STAGE, this, &LayoutBox::childChanged);
        added->addEventListener(Event::RESIZE, this, &LayoutBox::childChanged);
    }
    layout();
    return added;
}

std::shared_ptr<DisplayObject> LayoutBox::removeChildAt(int index)
{
    auto removed = Sprite::removeChildAt(index);
    removed->removeEventListener(Event::ADDED_TO_STAGE, this, &LayoutBox::childChanged);
    removed->removeEventListener(Event::RESIZE, this, &LayoutBox::childChanged);
    // Children taken out during destruction need no new arrangement.
    if (!isDestroyed()) {
        layout();
    }
    return removed;
}

void LayoutBox::setChildIndex(DisplayObject* child, int index)
{
    Sprite::setChildIndex(child, index);
    layout();
}

void LayoutBox::childChanged(Event& /*event*/) { layout(); }

void LayoutBox::layout()
{
    const bool across = _direction == Direction::Horizontal;
    double at = 0;
    for (const auto& child : children()) {
        if (child->parent() != this) {
            continue;
        }
        const Rectangle r = child->getBounds(this);
        // A child with nothing drawn takes no room of its own, but still adds one spacing.
        if (r.isEmpty()) {
            across ? child->setX(at) : child->setY(at);
            at += _spacing;
            continue;
        }
        // Where the drawing starts, from the child's origin.
        if (across) {
            // A child at x = 10 whose drawing starts at 7 reaches 3 left of its origin; for `at` =
            // 50 it goes to 53, so the drawing starts at 50.
            child->setX(at - (r.x - child->x()));
            at += r.width + _spacing;
        } else {
            child->setY(at - (r.y - child->y()));
            at += r.height + _spacing;
        }
    }
    const Rectangle extent = localBounds();
    // Sending resize only on a real change keeps nested boxes from setting each other off
    // needlessly.
    if (extent != _extent) {
        _extent = extent;
        Event resized(Event::RESIZE);
        dispatchEvent(resized);
    }
}

} // namespace platform
