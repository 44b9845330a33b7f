/*
 * Builds a fixed set of vertical stacks side by side and routes children to them by index. Both
 * add and remove look the stack up through column(), whose null result turns a bad index into a
 * no-op.
 */
#include "vantorgame/ui/ColumnBox.hpp"

#include "utils/GeneralUtils.hpp"

namespace zozizav {

ColumnBox::ColumnBox(int columns)
{
    for (int i = 0; i < columns; ++i) {
        auto box = std::make_shared<platform::VBox>();
        _boxes.push_back(box);
        addChild(box);
    }
}

std::shared_ptr<platform::VBox> ColumnBox::column(int column) const
{
    if (column < 0 || column >= columns()) {
        return nullptr;
    }
    return _boxes[std::size_t(column)];
}

void ColumnBox::add(const std::shared_ptr<platform::DisplayObject>& child, int column)
{
    if (auto box = this->column(column)) {
        box->addChild(child);
    }
}

void ColumnBox::remove(const std::shared_ptr<platform::DisplayObject>& child, int column)
{
    auto box = this->column(column);
    // A child that sits in another column, or in none, is left alone.
    if (box && child && child->parent() == box.get()) {
        box->removeChild(child.get());
    }
}

void ColumnBox::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Keeps the box alive to the end of the teardown, even if a step drops the last other
    // reference.
    auto keep = weak_from_this().lock();
    for (auto& box : _boxes) {
        GeneralUtils::smartDestroy(box.get());
    }
    _boxes.clear();
    platform::HBox::destroy();
}

} // namespace zozizav
