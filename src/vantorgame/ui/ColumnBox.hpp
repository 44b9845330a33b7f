#pragma once
// Controls in side-by-side columns, each a vertical stack, for the tool panels.
// A column number outside 0 to columns - 1 changes nothing.
#include "platform/controls/HBox.hpp"
#include "platform/controls/VBox.hpp"

#include <memory>
#include <vector>

namespace zozizav {

class ColumnBox : public platform::HBox {
public:
    explicit ColumnBox(int columns);

    /// Appends the child to the stack of that column.
    void add(const std::shared_ptr<platform::DisplayObject>& child, int column);
    /// Takes the child out of the stack of that column; nothing when it is not there.
    void remove(const std::shared_ptr<platform::DisplayObject>& child, int column);

    [[nodiscard]] int columns() const { return static_cast<int>(_boxes.size()); }
    /// The stack of a column, or null outside the columns.
    [[nodiscard]] std::shared_ptr<platform::VBox> column(int column) const;

    /// Tears each column down with its children, forgets the columns, then tears down the box.
    void destroy() override;

private:
    std::vector<std::shared_ptr<platform::VBox>> _boxes;
};

} // namespace zozizav
