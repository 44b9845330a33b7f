#pragma once
// A container that lines its children up, side by side (HBox) or stacked
// (VBox), with a fixed gap between them. The children keep their other
// coordinate; each one's drawn extent, wherever it starts, follows the one
// before it.
//
// The layout is made again whenever a child is added, removed or moved in the
// order, when a child reaches the stage (some objects have no size before),
// and when a child that is itself a box changes its size. A child that changes
// size otherwise needs a call of layout(). The box's size is its children's
// extent. When its extent changes, the box sends resize (which does not
// bubble), so that a box holding it lays out again too.
#include "platform/display/Sprite.hpp"

namespace platform {

class LayoutBox : public Sprite {
public:
    enum class Direction { Horizontal, Vertical };
    static constexpr double DEFAULT_SPACING = 5;

    explicit LayoutBox(Direction direction, double spacing = DEFAULT_SPACING);

    [[nodiscard]] Direction direction() const { return _direction; }
    [[nodiscard]] double spacing() const { return _spacing; }
    void setSpacing(double gap);

    /// Places the children again.
    void layout();

    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index) override;
    std::shared_ptr<DisplayObject> removeChildAt(int index) override;
    void setChildIndex(DisplayObject* child, int index) override;
    using DisplayObjectContainer::removeChild;

private:
    void childChanged(Event& event);

    Direction _direction;
    double _spacing;
    Rectangle _extent; // at the end of the last layout
};

} // namespace platform
