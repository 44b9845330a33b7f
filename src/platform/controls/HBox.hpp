#pragma once
// Children side by side from left to right (see LayoutBox).
#include "platform/controls/LayoutBox.hpp"

namespace platform {

class HBox : public LayoutBox {
public:
    explicit HBox(double spacing = DEFAULT_SPACING) : LayoutBox(Direction::Horizontal, spacing) {}
};

} // namespace platform
