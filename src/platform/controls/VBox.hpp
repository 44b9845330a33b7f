#pragma once
// Children stacked from top to bottom (see LayoutBox).
#include "platform/controls/LayoutBox.hpp"

namespace platform {

class VBox : public LayoutBox {
public:
    explicit VBox(double spacing = DEFAULT_SPACING) : LayoutBox(Direction::Vertical, spacing) {}
};

} // namespace platform
