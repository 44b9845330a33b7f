/*
 * Reads one animation element into a definition and copes with bad values: an unreadable number is
 * traced and replaced by a default, and an oversized frame side is traced and cut to the limit.
 * Reader gives typed access to the attributes on top of a strict number parser. loadFromXML fills
 * the fields through it and ends with fixInvalidData, which settles values that depend on each
 * other.
 */
#include "vantorgame/AnimationConfig.hpp"

#include "platform/system/Trace.hpp"
#include "vantorgame/constants/AssetTypes.hpp"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace zozizav {

namespace {

// The result is a view into the caller's text, so that text must outlive it. All-blank text gives
// an empty view.
std::string_view trimmed(std::string_view text)
{
    const char* space = " \t\r\n";
    auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) {
        return {};
    }
    auto last = text.find_last_not_of(space);
    return text.substr(first, last - first + 1);
}

/// The whole text as a finite number, or nothing.
std::optional<double> parseNumber(std::string_view text)
{
    text = trimmed(text);
    // from_chars does not accept a leading plus sign.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use, so the end check is what
    // rejects "12px". It also reads "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

int truncated(double value)
{
    constexpr double lo = std::numeric_limits<int>::min();
    constexpr double hi = std::numeric_limits<int>::max();
    return static_cast<int>(std::trunc(std::clamp(value, lo, hi)));
}

// Holds only a handle to the element, so the XML document must stay alive while it is used.
class Reader {
public:
    explicit Reader(const pugi::xml_node& element) : _element(element) {}

    // A missing attribute reads as empty text, the same as an empty one.
    [[nodiscard]] std::string text(const char* name) const { return _element.attribute(name).value(); }

    // Only the exact text "true" counts; "True" and "1" are false.
    [[nodiscard]] bool flag(const char* name) const { return text(name) == "true"; }

    [[nodiscard]] int whole(const char* name) const
    {
        std::string raw = text(name);
        if (auto value = parseNumber(raw)) {
            return truncated(*value);
        }
        complainUnlessBlank(name, raw);
        return 0;
    }

    [[nodiscard]] double real(const char* name, double fallback) const
    {
        std::string raw = text(name);
        if (auto value = parseNumber(raw)) {
            return *value;
        }
        complainUnlessBlank(name, raw);
        return fallback;
    }

private:
    void complainUnlessBlank(const char* name, const std::string& raw) const
    {
        // Blank or missing attributes are ordinary and take the default silently; only real text
        // that fails to parse is traced.
        if (!trimmed(raw).empty()) {
            platform::trace(std::string("ANIMATION CONFIG: ") + name + " of \"" + text("id") +
                            "\" is not a number: \"" + raw + "\"");
        }
    }

    pugi::xml_node _element;
};

// The limit applies to the configured size, before AnimationCollection scales it.
int boundedSide(int side, const char* name, const std::string& id)
{
    if (side > AnimationConfig::MAX_FRAME_SIDE) {
        platform::trace(std::string("ANIMATION CONFIG: ") + name + " of \"" + id + "\" is too large: " +
                        std::to_string(side));
        return AnimationConfig::MAX_FRAME_SIDE;
    }
    return side;
}

} // namespace

void AnimationConfig::destroy()
{
    // Lets go of the sheet and the frame order only; the other fields stay readable.
    spriteSheet.reset();
    frameOrder.reset();
}

void AnimationConfig::loadFromXML(const pugi::xml_node& element)
{
    Reader read(element);
    // Read first, because the traces for oversized sides name the animation by it.
    type = read.text("id");
    assetClassName = read.text("assetClassName");
    assetType = read.text("assetType");
    if (assetType.empty()) {
        assetType = AssetTypes::MOVIECLIP;
    }
    convertToBitmap = read.flag("convertToBitmap");
    useExternalBitmap = read.flag("useExternalBitmap");
    frames = read.whole("frames");
    frameWidth = boundedSide(read.whole("frameWidth"), "frameWidth", type);
    frameHeight = boundedSide(read.whole("frameHeight"), "frameHeight", type);
    offsetX = read.whole("offsetX");
    offsetY = read.whole("offsetY");
    loops = read.flag("loops");
    optimizeFrames = read.flag("optimizeFrames");
    scaleForBitmapConversion = read.real("scaleForBitmapConversion", 1);

    frameOrder.reset();
    std::string order = read.text("frameOrder");
    if (!trimmed(order).empty()) {
        std::vector<int> cells;
        std::string_view rest = order;
        while (true) {
            auto comma = rest.find(',');
            std::string_view item = rest.substr(0, comma);
            auto value = parseNumber(item);
            // An unreadable or blank cell becomes 0 instead of being dropped, so later cells keep
            // their positions: "3,,5" gives 3, 0, 5.
            cells.push_back(value ? truncated(*value) : 0);
            if (comma == std::string_view::npos) {
                break;
            }
            rest.remove_prefix(comma + 1);
        }
        frameOrder = std::move(cells);
    }

    startFrameForComplexSpritesheets = 0;
    if (assetType == AssetTypes::COMPLEX_SPRITESHEET) {
        startFrameForComplexSpritesheets = read.whole("startFrameForComplexSpritesheets");
    }
    fixInvalidData();
}

void AnimationConfig::fixInvalidData()
{
    if (frames == 1) {
        loops = false;
    }
    // A frame order counts only together with optimizeFrames; without that flag, the list just
    // read is discarded.
    if (!optimizeFrames) {
        frameOrder.reset();
    }
    if (assetType.empty()) {
        assetType = AssetTypes::MOVIECLIP;
    }
}

} // namespace zozizav
