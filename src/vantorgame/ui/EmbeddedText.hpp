#pragma once
// The text field of all game text: a face registered under a number, or the
// system sans in bold. 200 x 25, white, size 12, not selectable and blind to
// the pointer. A font id that was never registered shows the system sans (the
// text engine writes a trace line for it).
#include "platform/text/Fonts.hpp"
#include "platform/text/TextField.hpp"

#include <map>
#include <string>

namespace zozizav {

class EmbeddedText : public platform::TextField {
public:
    /// The name of the system sans-serif face.
    static constexpr const char* SYSTEM_FONT = "_sans";
    /// The font id that selects SYSTEM_FONT, shown bold.
    static constexpr int NONE = -1;

    explicit EmbeddedText(int fontId = NONE);

    /// Registers a face under `id` with the text engine, replacing an earlier one.
    /// Register before the first text that uses it is made. NONE is a std::logic_error.
    static void addFont(int id, const platform::FontFace& font);
    /// The faces registered with addFont.
    [[nodiscard]] static const std::map<int, platform::FontFace>& fonts() { return _fonts; }

    /// Whole-number size of the present text; setting it changes later text too.
    [[nodiscard]] int size() const { return static_cast<int>(platform::TextField::size()); }
    void setSize(int size) { platform::TextField::setSize(size); }
    /// 0xRRGGBB of the present and later text.
    void setColour(std::uint32_t rgb) { setColor(rgb); }

private:
    static std::map<int, platform::FontFace> _fonts;
};

} // namespace zozizav
