/*
 * Reads markup in one left-to-right pass into plain UTF-8 text plus colour spans. A "<" or "&" is
 * first offered to the tag or entity reader, which either consumes the construct and advances the
 * position, or returns false with the position unmoved so that the byte is copied literally.
 * Output goes through a single append step, which colours it by the top of a stack of open font
 * tags. The line-break and escaping functions at the end work on plain strings without the parser.
 */
#include "platform/text/HtmlText.hpp"

#include <algorithm>
#include <cctype>
#include <optional>

namespace platform {

namespace {

bool isAsciiAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

std::string lower(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return out;
}

// The value's range picks the length, and each continuation byte carries six bits: 0xA9 becomes
// 0xC0|2 and 0x80|0x29, the bytes C2 A9. Nothing is validated here; decodeEntity rejects bad
// values first.
void appendUtf8(std::string& out, std::uint32_t cp)
{
    if (cp < 0x80) {
        out += char(cp);
    } else if (cp < 0x800) {
        out += char(0xC0 | (cp >> 6));
        out += char(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += char(0xE0 | (cp >> 12));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    } else {
        out += char(0xF0 | (cp >> 18));
        out += char(0x80 | ((cp >> 12) & 0x3F));
        out += char(0x80 | ((cp >> 6) & 0x3F));
        out += char(0x80 | (cp & 0x3F));
    }
}

std::optional<std::uint32_t> parseNumber(std::string_view digits, int base)
{
    // Eight digits fit 32 bits in either base (FFFFFFFF just does), so the loop below cannot
    // overflow.
    if (digits.empty() || digits.size() > 8) {
        return std::nullopt;
    }
    std::uint32_t value = 0;
    for (char c : digits) {
        int d;
        if (c >= '0' && c <= '9') {
            d = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            d = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            d = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = value * std::uint32_t(base) + std::uint32_t(d);
    }
    return value;
}

// The text an entity stands for, or nothing when `name` (between "&" and ";") is none we know.
std::optional<std::string> decodeEntity(std::string_view name)
{
    if (name == "amp") return std::string("&");
    if (name == "lt") return std::string("<");
    if (name == "gt") return std::string(">");
    if (name == "quot") return std::string("\"");
    if (name == "apos") return std::string("'");
    if (name == "nbsp") return std::string("\xC2\xA0");
    if (name.size() < 2 || name[0] != '#') {
        return std::nullopt;
    }
    bool hex = name[1] == 'x' || name[1] == 'X';
    auto cp = parseNumber(name.substr(hex ? 2 : 1), hex ? 16 : 10);
    // Zero would put a NUL into the text, and surrogates or values above 0x10FFFF have no valid
    // UTF-8 form. Refusing them leaves the entity as typed.
    if (!cp || *cp == 0 || *cp > 0x10FFFF || (*cp >= 0xD800 && *cp <= 0xDFFF)) {
        return std::nullopt;
    }
    std::string out;
    appendUtf8(out, *cp);
    return out;
}

// Takes exactly "#" and six hex digits: "#FF8000" gives 0xFF8000, while "#F00" and "red" give
// nothing.
std::optional<std::uint32_t> parseColor(std::string_view value)
{
    if (value.size() != 7 || value[0] != '#') {
        return std::nullopt;
    }
    return parseNumber(value.substr(1), 16);
}

// The value of attribute `wanted` inside a tag's text (after its name), if present.
std::optional<std::string> attribute(std::string_view tag, std::string_view wanted)
{
    std::size_t i = 0;
    auto skipSpace = [&] {
        while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
    };
    while (i < tag.size()) {
        skipSpace();
        std::size_t nameStart = i;
        while (i < tag.size() && tag[i] != '=' && tag[i] != '/' && !std::isspace(static_cast<unsigned char>(tag[i]))) {
            ++i;
        }
        std::string name = lower(tag.substr(nameStart, i - nameStart));
        skipSpace();
        if (i >= tag.size() || tag[i] != '=') {
            // With an empty name the position has not moved, so without this step the loop would
            // never end. A name without a value has already been passed.
            if (i < tag.size() && name.empty()) {
                ++i; // a stray "/" or similar
            }
            continue;
        }
        ++i;
        skipSpace();
        std::string value;
        if (i < tag.size() && (tag[i] == '\'' || tag[i] == '"')) {
            char quote = tag[i++];
            std::size_t close = tag.find(quote, i);
            // An unclosed quote takes the rest of the tag as the value.
            if (close == std::string_view::npos) {
                close = tag.size();
            }
            value = tag.substr(i, close - i);
            i = std::min(tag.size(), close + 1);
        } else {
            std::size_t valueStart = i;
            while (i < tag.size() && !std::isspace(static_cast<unsigned char>(tag[i]))) {
                ++i;
            }
            value = tag.substr(valueStart, i - valueStart);
        }
        if (name == wanted) {
            return value;
        }
    }
    return std::nullopt;
}

// Good for one run, which moves the result out. The input is only viewed, so it must outlive the
// parser.
class Parser {
public:
    explicit Parser(std::string_view html) : _in(html) {}

    StyledText run()
    {
        while (_pos < _in.size()) {
            char c = _in[_pos];
            if (c == '<' && tag()) {
                continue;
            }
            if (c == '&' && entity()) {
                continue;
            }
            if (c == '\r') {
                lineBreak();
                _pos += (_pos + 1 < _in.size() && _in[_pos + 1] == '\n') ? 2 : 1;
                continue;
            }
            if (c == '\n') {
                lineBreak();
                ++_pos;
                continue;
            }
            // Copying single bytes keeps multi-byte characters whole, since the ASCII bytes tested
            // above never occur inside a UTF-8 sequence.
            append(std::string_view(&_in[_pos], 1));
            ++_pos;
        }
        return std::move(_out);
    }

private:
    // Reads a tag at _pos; false when the "<" starts none and is plain text.
    bool tag()
    {
        std::size_t start = _pos + 1;
        bool closing = start < _in.size() && _in[start] == '/';
        if (closing) {
            ++start;
        }
        // Requiring a letter keeps "a < b" and "<3" as text.
        if (start >= _in.size() || !isAsciiAlpha(_in[start])) {
            return false;
        }
        std::size_t end = _in.find('>', start);
        if (end == std::string_view::npos) {
            return false;
        }
        std::string_view body = _in.substr(start, end - start);
        std::size_t nameEnd = 0;
        while (nameEnd < body.size() && (isAsciiAlpha(body[nameEnd]) || std::isdigit(static_cast<unsigned char>(body[nameEnd])))) {
            ++nameEnd;
        }
        std::string name = lower(body.substr(0, nameEnd));
        _pos = end + 1;
        if (name == "br") {
            lineBreak();
        } else if (name == "font") {
            if (closing) {
                if (!_colors.empty()) {
                    _colors.pop_back();
                }
            } else {
                // Each opening tag pushes an entry, coloured or not, so that its closing tag pops
                // that entry and not an outer colour.
                std::optional<std::uint32_t> color;
                if (auto value = attribute(body.substr(nameEnd), "color")) {
                    color = parseColor(*value);
                }
                // A font tag without a (valid) colour keeps the colour around it.
                _colors.push_back(color ? color : (_colors.empty() ? std::nullopt : _colors.back()));
            }
        }
        return true;
    }

    // Reads an entity at _pos; false when the "&" starts none and is plain text.
    bool entity()
    {
        std::size_t semi = _in.find(';', _pos + 1);
        // Leaves room for nine characters between "&" and ";", such as "#" with eight digits.
        if (semi == std::string_view::npos || semi - _pos > 10) {
            return false;
        }
        std::string_view name = _in.substr(_pos + 1, semi - _pos - 1);
        auto decoded = decodeEntity(name);
        if (!decoded) {
            return false;
        }
        // Decoded text is not scanned again, so "&lt;br&gt;" shows as "<br>" and breaks no line.
        append(*decoded);
        _pos = semi + 1;
        return true;
    }

    void lineBreak() { append("\n"); }

    void append(std::string_view s)
    {
        std::size_t begin = _out.text.size();
        _out.text += s;
        if (_colors.empty() || !_colors.back()) {
            return;
        }
        std::uint32_t color = *_colors.back();
        // Text mostly arrives a byte at a time, so a span that ends here in the same colour is
        // extended: "ab" in one font tag yields 0..1, then 0..2. This also keeps a multi-byte
        // character within one span.
        if (!_out.spans.empty() && _out.spans.back().end == begin && _out.spans.back().color == color) {
            _out.spans.back().end = _out.text.size();
        } else {
            _out.spans.push_back({begin, _out.text.size(), color});
        }
    }

    std::string_view _in;
    std::size_t _pos = 0;
    // One entry per open font tag, innermost last; an empty entry leaves the text to the format's
    // colour.
    std::vector<std::optional<std::uint32_t>> _colors;
    StyledText _out;
};

} // namespace

StyledText parseHtmlText(std::string_view html) { return Parser(html).run(); }

std::string normalizeLineBreaks(std::string_view text)
{
    std::string out;
    // The output is never longer than the input, so this one allocation is enough.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            out += text[i];
        }
    }
    return out;
}

// For text without "\r", parsing the result gives the same text back: "a<b" becomes "a&lt;b" and
// returns as "a<b". Quotes need no escape outside tags.
std::string escapeHtmlText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '\n': out += "<br>"; break;
        default: out += c;
        }
    }
    return out;
}

} // namespace platform
