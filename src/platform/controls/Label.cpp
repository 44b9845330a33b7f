/*
 * Turns a TextField into a caption that sizes itself to its text and takes its format from a
 * ControlStyle.
 */
#include "platform/controls/Label.hpp"

namespace platform {

Label::Label(const std::string& text, const ControlStyle& style)
{
    setMouseEnabled(false);
    setAutoSize(TextFieldAutoSize::Left);
    setStyle(style);
    setText(text);
}

void Label::setStyle(const ControlStyle& style)
{
    // Starts from the current default, so settings the style does not cover are kept.
    TextFormat format = defaultTextFormat();
    format.font = style.font;
    format.size = style.textSize;
    format.bold = style.bold;
    format.color = style.labelText;
    setDefaultTextFormat(format);
    setTextFormat(format);
}

} // namespace platform
