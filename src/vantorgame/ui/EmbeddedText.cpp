/*
 * Sets up a new text field as white text in a numbered face or the bold system face, and keeps the
 * registered faces in one map shared by all fields.
 */
#include "vantorgame/ui/EmbeddedText.hpp"

#include <stdexcept>

namespace zozizav {

std::map<int, platform::FontFace> EmbeddedText::_fonts;

EmbeddedText::EmbeddedText(int fontId)
{
    setWidth(200);
    setHeight(25);
    setMouseEnabled(false);
    platform::TextFormat format;
    format.size = 12;
    format.color = 0xFFFFFF;
    if (fontId == NONE) {
        format.font = platform::Fonts::SYSTEM;
        format.bold = true;
    } else {
        format.font = fontId;
    }
    setDefaultTextFormat(format);
    setTextFormat(format);
}

void EmbeddedText::addFont(int id, const platform::FontFace& font)
{
    // Checked before either write, so a refused id leaves both the text engine and the map as they
    // were.
    if (id == NONE) {
        throw std::logic_error("EmbeddedText.addFont: the id -1 is the system face");
    }
    platform::Fonts::registerFont(id, font);
    _fonts.insert_or_assign(id, font);
}

} // namespace zozizav
