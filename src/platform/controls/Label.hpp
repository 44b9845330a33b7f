#pragma once
// One line of text on a panel, in the style's face and label colour. The box
// fits the text and the label is blind to the pointer.
#include "platform/controls/ControlStyle.hpp"
#include "platform/text/TextField.hpp"

#include <string>

namespace platform {

class Label : public TextField {
public:
    explicit Label(const std::string& text = "", const ControlStyle& style = {});

    /// The face, size and colour of the style, for the present and later text.
    void setStyle(const ControlStyle& style);
};

} // namespace platform
