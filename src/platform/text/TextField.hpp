#pragma once
// A box of text on the display tree, laid out and drawn with pango.
//
// The box is 200 x 25 unless sized or auto-sized; text sits 2 pixels inside it
// and is clipped to it. Text set later takes the default format; the setters
// of single properties (setSize, setColor, ...) change the present text and the
// default alike. The layout is kept between frames and made again only when
// the text, the format, the wrapping or a registered face changes.
//
// Not selectable and not editable. setWidth/setHeight size the box instead of
// scaling the field. A field with
// mouseEnabled false is blind to the pointer: presses go to whatever lies below.
#include "platform/display/DisplayObject.hpp"
#include "platform/text/HtmlText.hpp"
#include "platform/text/TextFormat.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace platform {

enum class TextFieldAutoSize {
    None, ///< the box keeps its size
    Left, ///< the box fits the text, its left edge staying put (its width too, when wrapping)
};

class TextField : public DisplayObject {
public:
    /// Space between the box and the text, on each side.
    static constexpr double GUTTER = 2;

    TextField();
    ~TextField() override;

    // --- text ---
    /// The text without markup, line breaks as "\n".
    [[nodiscard]] const std::string& text() const { return _styled.text; }
    /// Plain text: "\n", "\r\n" and "\r" break lines (in a multiline field).
    void setText(std::string_view text);
    /// The HTML last given, or the plain text written as HTML.
    [[nodiscard]] std::string htmlText() const;
    /// Text in the HTML subset of HtmlText.hpp; font colours override the format's.
    void setHtmlText(std::string_view html);

    // --- format ---
    /// The format that text set later takes.
    [[nodiscard]] const TextFormat& defaultTextFormat() const { return _defaultFormat; }
    void setDefaultTextFormat(const TextFormat& format);
    /// The format of the present text. A new colour here replaces the HTML colours too.
    [[nodiscard]] const TextFormat& textFormat() const { return _format; }
    void setTextFormat(const TextFormat& format);
    [[nodiscard]] int font() const { return _format.font; }
    void setFont(int id);
    [[nodiscard]] double size() const { return _format.size; }
    void setSize(double size);
    [[nodiscard]] std::uint32_t color() const { return _format.color; }
    void setColor(std::uint32_t rgb);
    [[nodiscard]] bool bold() const { return _format.bold; }
    void setBold(bool bold);
    [[nodiscard]] TextAlign align() const { return _format.align; }
    void setAlign(TextAlign align);

    // --- box ---
    /// A single-line field shows its text on one line: breaks are dropped and it does not wrap.
    [[nodiscard]] bool multiline() const { return _multiline; }
    void setMultiline(bool v);
    /// Breaks lines at the box width (less the gutters).
    [[nodiscard]] bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool v);
    [[nodiscard]] TextFieldAutoSize autoSize() const { return _autoSize; }
    /// Switching auto-size off keeps the size the box had.
    void setAutoSize(TextFieldAutoSize mode);
    /// The box size (an auto-sized side follows the text).
    [[nodiscard]] double boxWidth() const;
    [[nodiscard]] double boxHeight() const;
    /// Sizes the box; negative counts as 0. An auto-sized side keeps following the text.
    void setWidth(double w) override;
    void setHeight(double h) override;
    [[nodiscard]] bool background() const { return _background; }
    void setBackground(bool v);
    [[nodiscard]] std::uint32_t backgroundColor() const { return _backgroundColor; }
    void setBackgroundColor(std::uint32_t rgb);

    // --- measurement ---
    /// The size of the laid-out text, without the gutters.
    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    [[nodiscard]] int numLines() const;

    /// Layouts made by all fields so far (for tests and benchmarks of the cache).
    [[nodiscard]] static long layoutBuilds();

    // --- display object ---
    [[nodiscard]] Rectangle contentBounds() const override;
    void renderContent(const RenderContext& context) const override;
    /// Over the box, when the field takes the pointer (mouseEnabled).
    [[nodiscard]] bool hitTestContent(Point local) const override;
    /// Also changes when a face is registered anew.
    [[nodiscard]] std::uint64_t contentVersion() const override;

private:
    struct Layout;
    // The text must be laid out again.
    void changed()
    {
        _dirty = true;
        contentChanged();
    }
    const Layout& layout() const;
    void applyFormatToPresent(const TextFormat& format);

    StyledText _styled;
    std::string _html;
    bool _fromHtml = false;
    TextFormat _defaultFormat;
    TextFormat _format;
    bool _multiline = false;
    bool _wordWrap = false;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::None;
    double _width = 200;
    double _height = 25;
    bool _background = false;
    std::uint32_t _backgroundColor = 0xFFFFFF;
    mutable bool _dirty = true;
    mutable std::unique_ptr<Layout> _layout;
};

} // namespace platform
