/*
 * Holds a field's text, format and box, and builds a pango layout from them only when a
 * measurement or a drawing needs one. Setters that alter the display either mark the layout stale
 * through changed() or, when only the box or background differs, just report new content through
 * contentChanged(). Measuring and drawing both go through layout(), which rebuilds if needed and
 * flattens the result into positioned, coloured glyph runs that rendering replays. Two formats
 * live side by side, one for the present text and one for text set later.
 */
#include "platform/text/TextField.hpp"

#include "platform/display/RenderContext.hpp"
#include "platform/text/PangoFonts.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

namespace platform {

namespace {

std::atomic<long> g_layoutBuilds{0};

// Outside text (levels, config) may carry broken UTF-8, which pango would refuse.
std::string validUtf8(std::string_view in)
{
    if (g_utf8_validate(in.data(), gssize(in.size()), nullptr)) {
        return std::string(in);
    }
    // Puts U+FFFD in place of invalid bytes, in a new string that must be freed here.
    gchar* fixed = g_utf8_make_valid(in.data(), gssize(in.size()));
    std::string out(fixed);
    g_free(fixed);
    return out;
}

// The text of a single-line field: breaks dropped, colour spans moved to match.
StyledText joinLines(const StyledText& in)
{
    StyledText out;
    out.text.reserve(in.text.size());
    // Maps each old byte offset to its new one, with an extra entry because a span may end at the
    // text's end. For "ab\ncd" it holds 0,1,2,2,3,4, so span 1..4 becomes 1..3.
    std::vector<std::size_t> moved(in.text.size() + 1);
    for (std::size_t i = 0; i < in.text.size(); ++i) {
        moved[i] = out.text.size();
        if (in.text[i] != '\n') {
            out.text += in.text[i];
        }
    }
    moved[in.text.size()] = out.text.size();
    for (const ColorSpan& s : in.spans) {
        ColorSpan m{moved[s.begin], moved[s.end], s.color};
        // A span that covered only breaks has collapsed and is dropped, as spans must not be
        // empty.
        if (m.end > m.begin) {
            out.spans.push_back(m);
        }
    }
    return out;
}

PangoAlignment pangoAlignment(TextAlign a)
{
    switch (a) {
    case TextAlign::Center: return PANGO_ALIGN_CENTER;
    case TextAlign::Right: return PANGO_ALIGN_RIGHT;
    case TextAlign::Left: break;
    }
    return PANGO_ALIGN_LEFT;
}

// The share of the free width that goes to the left of the text.
double alignFactor(TextAlign a)
{
    switch (a) {
    case TextAlign::Center: return 0.5;
    case TextAlign::Right: return 1;
    case TextAlign::Left: break;
    }
    return 0;
}

// Pango counts in whole 1/1024 units; out-of-range values would not convert.
int toPango(double v) { return std::isfinite(v) ? int(std::clamp(v, -1e5, 1e5) * PANGO_SCALE) : 0; }

double fromPango(int v) { return double(v) / PANGO_SCALE; }

} // namespace

// A finished layout with what it was built from. The runs borrow from the pango object, so they
// live and die together; copying is barred because two copies would release the same reference.
struct TextField::Layout {
    struct Run {
        PangoFont* font;
        PangoGlyphString* glyphs;
        double x; // pen position of the run's baseline start, layout coordinates
        double y;
        std::uint32_t color;
    };

    Layout() = default;
    ~Layout()
    {
        if (layout) {
            g_object_unref(layout);
        }
    }
    Layout(const Layout&) = delete;
    Layout& operator=(const Layout&) = delete;

    PangoLayout* layout = nullptr; // owns the runs' fonts and glyphs
    std::vector<Run> runs;
    double width = 0;
    double height = 0;
    int lines = 0;
    bool wraps = false;
    unsigned fontGeneration = 0;
};

long TextField::layoutBuilds() { return g_layoutBuilds.load(); }

// Constructor and destructor are defined here, where Layout is complete, because the unique_ptr
// member must be able to delete it.
TextField::TextField() = default;

TextField::~TextField() = default;

void TextField::setText(std::string_view text)
{
    StyledText styled{normalizeLineBreaks(validUtf8(text)), {}};
    _fromHtml = false;
    _html.clear();
    // Equal text still counts as a change when HTML colours or a format from setTextFormat have to
    // give way to the default.
    if (styled.text != _styled.text || !_styled.spans.empty() || !(_format == _defaultFormat)) {
        _styled = std::move(styled);
        _format = _defaultFormat;
        changed();
    }
}

std::string TextField::htmlText() const { return _fromHtml ? _html : escapeHtmlText(_styled.text); }

void TextField::setHtmlText(std::string_view html)
{
    std::string source = validUtf8(html);
    // The flag matters: after setText the kept HTML is empty, and setting "" would otherwise match
    // it and leave the old text standing.
    if (_fromHtml && source == _html && _format == _defaultFormat) {
        return;
    }
    _styled = parseHtmlText(source);
    _html = std::move(source);
    _fromHtml = true;
    _format = _defaultFormat;
    changed();
}

void TextField::setDefaultTextFormat(const TextFormat& format) { _defaultFormat = format; }

void TextField::setTextFormat(const TextFormat& format) { applyFormatToPresent(format); }

void TextField::applyFormatToPresent(const TextFormat& format)
{
    if (format == _format) {
        return;
    }
    // Must be compared before _format is overwritten. Spans override the format's colour, so a new
    // colour shows only once they are gone; other format changes keep them.
    if (format.color != _format.color && !_styled.spans.empty()) {
        _styled.spans.clear();
        _fromHtml = false; // the kept HTML would name the old colours
        _html.clear();
    }
    _format = format;
    changed();
}

// The default is updated even if the present text already has this font. The present format is
// copied from _format, not from the default, so that properties set only on the present text
// survive; the size, colour, bold and align setters do the same.
void TextField::setFont(int id)
{
    _defaultFormat.font = id;
    TextFormat f = _format;
    f.font = id;
    applyFormatToPresent(f);
}

void TextField::setSize(double size)
{
    _defaultFormat.size = size;
    TextFormat f = _format;
    f.size = size;
    applyFormatToPresent(f);
}

void TextField::setColor(std::uint32_t rgb)
{
    // Drops the top byte, so that 0xFF112233 and 0x112233 compare as the same colour.
    rgb &= 0xFFFFFF;
    _defaultFormat.color = rgb;
    TextFormat f = _format;
    f.color = rgb;
    applyFormatToPresent(f);
}

void TextField::setBold(bool bold)
{
    _defaultFormat.bold = bold;
    TextFormat f = _format;
    f.bold = bold;
    applyFormatToPresent(f);
}

void TextField::setAlign(TextAlign align)
{
    _defaultFormat.align = align;
    TextFormat f = _format;
    f.align = align;
    applyFormatToPresent(f);
}

void TextField::setMultiline(bool v)
{
    if (v != _multiline) {
        _multiline = v;
        changed();
    }
}

void TextField::setWordWrap(bool v)
{
    if (v != _wordWrap) {
        _wordWrap = v;
        changed();
    }
}

void TextField::setAutoSize(TextFieldAutoSize mode)
{
    if (mode == _autoSize) {
        return;
    }
    // The automatic size has to be read while the old mode is still set; afterwards boxWidth() and
    // boxHeight() would return the stored fields.
    if (mode == TextFieldAutoSize::None) {
        _width = boxWidth();
        _height = boxHeight();
    }
    _autoSize = mode;
    contentChanged();
}

void TextField::setWidth(double w)
{
    // With 0.0 as the first argument, NaN becomes 0 as well as negative widths.
    w = std::max(0.0, w);
    if (w != _width) {
        _width = w;
        // Only wrapping depends on the width; otherwise the kept layout stays valid and the text
        // is just placed anew.
        if (_wordWrap) {
            changed();
        } else {
            contentChanged();
        }
    }
}

void TextField::setHeight(double h)
{
    h = std::max(0.0, h);
    if (h != _height) {
        _height = h;
        contentChanged();
    }
}

void TextField::setBackground(bool v)
{
    if (v != _background) {
        _background = v;
        contentChanged();
    }
}

void TextField::setBackgroundColor(std::uint32_t rgb)
{
    rgb &= 0xFFFFFF;
    if (rgb != _backgroundColor) {
        _backgroundColor = rgb;
        contentChanged();
    }
}

// A wrapping field keeps its set width even when auto-sized, because its line breaks are derived
// from that width. Otherwise text 50 wide gives a box of 54.
double TextField::boxWidth() const
{
    bool followsText = _autoSize == TextFieldAutoSize::Left && !layout().wraps;
    return followsText ? textWidth() + 2 * GUTTER : _width;
}

double TextField::boxHeight() const
{
    return _autoSize == TextFieldAutoSize::Left ? textHeight() + 2 * GUTTER : _height;
}

double TextField::textWidth() const { return layout().width; }

double TextField::textHeight() const { return layout().height; }

int TextField::numLines() const { return layout().lines; }

// Returns the kept layout unless a setter or a font registration has made it stale. The reference
// holds only until the next rebuild, which frees the old layout.
const TextField::Layout& TextField::layout() const
{
    unsigned generation = textdetail::fontGeneration();
    if (_layout && !_dirty && _layout->fontGeneration == generation) {
        return *_layout;
    }
    ++g_layoutBuilds;
    auto made = std::make_unique<Layout>();
    made->fontGeneration = generation;
    PangoLayout* pl = pango_layout_new(textdetail::pangoContext());
    made->layout = pl;

    // The font table owns the original, so the weight and size are set on a copy; otherwise they
    // would leak into other fields.
    PangoFontDescription* description = pango_font_description_copy(textdetail::fontDescription(_format.font));
    if (_format.bold && pango_font_description_get_weight(description) < PANGO_WEIGHT_BOLD) {
        pango_font_description_set_weight(description, PANGO_WEIGHT_BOLD);
    }
    // An absolute size is in pixels, not points. It is held to 1..2000, and NaN ends up as 1.
    pango_font_description_set_absolute_size(description, toPango(std::min(2000.0, std::max(1.0, _format.size))));
    pango_layout_set_font_description(pl, description);
    pango_font_description_free(description);

    // Breaks are dropped only from this copy, so turning multiline on later brings them back. The
    // offsets below refer to this copy.
    StyledText shown = _multiline ? _styled : joinLines(_styled);
    pango_layout_set_text(pl, shown.text.data(), int(shown.text.size()));
    PangoAttrList* attrs = pango_attr_list_new();
    // The factor 257 stretches 0..255 over 0..65535: 0x80 becomes 0x8080.
    for (const ColorSpan& s : shown.spans) {
        // Only splits the runs at colour changes; the colours themselves are drawn from the spans.
        PangoAttribute* a = pango_attr_foreground_new(guint16(((s.color >> 16) & 0xFF) * 257),
                                                      guint16(((s.color >> 8) & 0xFF) * 257),
                                                      guint16((s.color & 0xFF) * 257));
        a->start_index = guint(s.begin);
        a->end_index = guint(s.end);
        pango_attr_list_insert(attrs, a);
    }
    // Without start and end indices the attribute covers the whole text.
    if (_format.letterSpacing != 0) {
        pango_attr_list_insert(attrs, pango_attr_letter_spacing_new(toPango(_format.letterSpacing)));
    }
    pango_layout_set_attributes(pl, attrs);
    pango_attr_list_unref(attrs);
    pango_layout_set_spacing(pl, toPango(_format.leading));
    pango_layout_set_alignment(pl, pangoAlignment(_format.align));
    made->wraps = _multiline && _wordWrap;
    if (made->wraps) {
        // A 200-wide box wraps at 196. The floor of 1 matters because pango takes a negative width
        // as no wrapping. A word too long for a line is broken inside.
        pango_layout_set_width(pl, toPango(std::max(1.0, _width - 2 * GUTTER)));
        pango_layout_set_wrap(pl, PANGO_WRAP_WORD_CHAR);
    }

    PangoRectangle logical;
    pango_layout_get_extents(pl, nullptr, &logical);
    made->width = fromPango(logical.width);
    made->height = fromPango(logical.height);
    made->lines = pango_layout_get_line_count(pl);

    PangoLayoutIter* it = pango_layout_get_iter(pl);
    do {
        PangoLayoutRun* run = pango_layout_iter_get_run_readonly(it);
        // Pango reports a null run at the end of each line; continue still advances the iterator,
        // as it jumps to the loop condition.
        if (!run || run->glyphs->num_glyphs == 0) {
            continue;
        }
        PangoRectangle runLogical;
        pango_layout_iter_get_run_extents(it, nullptr, &runLogical);
        // The search finds the first span starting after the run, so the one before it is the only
        // candidate. With spans 0..3 and 5..8, offset 6 lies in the second, while offset 4 lies in
        // neither and takes the format's colour.
        std::size_t offset = std::size_t(run->item->offset);
        std::uint32_t color = _format.color;
        auto span = std::upper_bound(shown.spans.begin(), shown.spans.end(), offset,
                                     [](std::size_t o, const ColorSpan& s) { return o < s.begin; });
        if (span != shown.spans.begin() && offset < std::prev(span)->end) {
            color = std::prev(span)->color;
        }
        made->runs.push_back({run->item->analysis.font, run->glyphs, fromPango(runLogical.x),
                              fromPango(pango_layout_iter_get_baseline(it)), color});
    } while (pango_layout_iter_next_run(it));
    pango_layout_iter_free(it);

    _layout = std::move(made);
    _dirty = false;
    return *_layout;
}

Rectangle TextField::contentBounds() const { return {0, 0, boxWidth(), boxHeight()}; }

void TextField::renderContent(const RenderContext& context) const
{
    cairo_t* cr = context.cr;
    const Layout& l = layout();
    double w = boxWidth(), h = boxHeight();
    // Written as negations so that NaN is turned away too.
    if (!(w > 0) || !(h > 0)) {
        return;
    }
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, w, h);
    // The fill keeps the path, because the clip below uses the same rectangle.
    if (_background) {
        context.setSourceColor(_backgroundColor, 1);
        cairo_fill_preserve(cr);
    }
    cairo_clip(cr);
    double dx = GUTTER, dy = GUTTER;
    // Wrapped lines were already aligned by pango within the wrap width. Unwrapped text is shifted
    // here: 96 wide and centred in a 200 box, it starts at 2 + (196 - 96) * 0.5 = 52. Text wider
    // than the box gets a negative shift when centred or right-aligned, and the clip cuts it.
    if (!l.wraps) {
        dx += (w - 2 * GUTTER - l.width) * alignFactor(_format.align);
    }
    bool first = true;
    std::uint32_t current = 0;
    for (const Layout::Run& run : l.runs) {
        // The flag is needed because 0, the initial value of current, is also a real colour,
        // black.
        if (first || run.color != current) {
            context.setSourceColor(run.color, 1);
            current = run.color;
            first = false;
        }
        cairo_move_to(cr, dx + run.x, dy + run.y);
        pango_cairo_show_glyph_string(cr, run.font, run.glyphs);
    }
    cairo_restore(cr);
}

// Adding the font generation changes the version on a registration, though no setter of this field
// was called.
std::uint64_t TextField::contentVersion() const
{
    return DisplayObject::contentVersion() + textdetail::fontGeneration();
}

// The pointer flag is tested first, so a field that ignores the pointer builds no layout for the
// test.
bool TextField::hitTestContent(Point local) const
{
    return mouseEnabled() && contentBounds().contains(local.x, local.y);
}

} // namespace platform
