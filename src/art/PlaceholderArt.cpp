#include "art/PlaceholderArt.hpp"

#include "platform/display/BitmapData.hpp"
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>

namespace zozizav {

namespace {

// Opaque dark grey with the alpha in the top byte, as bitmaps take it. The vector drawing calls
// are given only the lower 24 bits, hence the masks in drawFrame().
constexpr std::uint32_t EDGE = 0xFF2B2B2B;

// A fourteen-segment letter: enough to tell placeholders apart at a glance.
// Segments: a top, b upper right, c lower right, d bottom, e lower left,
// f upper left, g/G left and right middle, h i j the upper diagonal, upper
// stem and upper right diagonal, k l m the lower left diagonal, lower stem and
// lower right diagonal.
const char* segmentsOf(char c)
{
    // The cast matters because toupper is undefined for negative char values. Characters without a
    // shape of their own get the bottom bar alone.
    switch (std::toupper(static_cast<unsigned char>(c))) {
    case 'A': return "abcefgG";
    case 'B': return "abcdefG";
    case 'C': return "adef";
    case 'D': return "abcdil";
    case 'E': return "adefgG";
    case 'F': return "aefg";
    case 'G': return "acdefG";
    case 'H': return "bcefgG";
    case 'I': return "adil";
    case 'J': return "bcde";
    case 'K': return "efgjm";
    case 'L': return "def";
    case 'M': return "bcefhj";
    case 'N': return "bcefhm";
    case 'O': case '0': return "abcdef";
    case 'P': return "abefgG";
    case 'Q': return "abcdefm";
    case 'R': return "abefgGm";
    case 'S': case '5': return "acdfgG";
    case 'T': return "ail";
    case 'U': return "bcdef";
    case 'V': return "efkj";
    case 'W': return "bcefkm";
    case 'X': return "hjkm";
    case 'Y': return "hjl";
    case 'Z': return "adjk";
    case '1': return "bc";
    case '2': return "abdegG";
    case '3': return "abcdG";
    case '4': return "bcfgG";
    case '6': return "acdefgG";
    case '7': return "abc";
    case '8': return "abcdefgG";
    case '9': return "abcdfgG";
    default: return "d";
    }
}

// The box with the class's initial; clips of several frames also show how far
// the timeline has run, so that consecutive frames differ.
class PlaceholderClip final : public platform::MovieClip {
public:
    PlaceholderClip(int frames, int width, int height, std::uint32_t colour, char initial)
        : MovieClip(frames), _width(width), _height(height), _colour(colour), _initial(initial)
    {
        // Must run in the body, once the fields that drawFrame() reads are set. During the base
        // constructor, a virtual call would not reach this class.
        redrawFrame();
    }

protected:
    void drawFrame(int frame) override
    {
        auto& g = graphics();
        const double w = _width, h = _height;
        g.clear();
        g.lineStyle(2, EDGE & 0xFFFFFF);
        g.beginFill(_colour & 0xFFFFFF);
        g.drawRect(1, 1, w - 2, h - 2);
        g.endFill();

        // The letter is half as high as the shorter side and 0.6 times as wide as it is high. In a
        // 65 by 65 box that is 32.5 by 19.5, with columns at 22.75, 32.5 and 42.25 and rows at
        // 16.25, 32.5 and 48.75.
        const double size = std::min(w, h) * 0.5;
        const double x0 = (w - size * 0.6) / 2, y0 = (h - size) / 2;
        const double xs[3] = {x0, x0 + size * 0.3, x0 + size * 0.6};
        const double ys[3] = {y0, y0 + size * 0.5, y0 + size};
        auto line = [&](int c0, int r0, int c1, int r1) {
            g.moveTo(xs[c0], ys[r0]);
            g.lineTo(xs[c1], ys[r1]);
        };
        // The lower limit keeps small letters visible: a 300 by 20 box has a letter 10 high, whose
        // ninth would be only 1.1.
        g.lineStyle(std::max(1.5, size / 9), EDGE & 0xFFFFFF);
        for (const char* seg = segmentsOf(_initial); *seg; ++seg) {
            switch (*seg) {
            case 'a': line(0, 0, 2, 0); break;
            case 'b': line(2, 0, 2, 1); break;
            case 'c': line(2, 1, 2, 2); break;
            case 'd': line(0, 2, 2, 2); break;
            case 'e': line(0, 1, 0, 2); break;
            case 'f': line(0, 0, 0, 1); break;
            case 'g': line(0, 1, 1, 1); break;
            case 'G': line(1, 1, 2, 1); break;
            case 'h': line(0, 0, 1, 1); break;
            case 'i': line(1, 0, 1, 1); break;
            case 'j': line(2, 0, 1, 1); break;
            case 'k': line(1, 1, 0, 2); break;
            case 'l': line(1, 1, 1, 2); break;
            case 'm': line(1, 1, 2, 2); break;
            default: break;
            }
        }
        if (totalFrames() > 1) {
            g.lineStyle();
            g.beginFill(EDGE & 0xFFFFFF);
            // The bar grows with the frame number: at frame 6 of 12 in a box 65 wide, it is 57 * 6
            // / 12 = 28.5 long.
            g.drawRect(4, h - 7, (w - 8) * frame / totalFrames(), 3);
            g.endFill();
        }
    }

private:
    int _width;
    int _height;
    std::uint32_t _colour;
    char _initial;
};

std::shared_ptr<platform::BitmapData> boxBitmap(int width, int height, std::uint32_t colour)
{
    auto bitmap = std::make_shared<platform::BitmapData>(width, height, true, colour);
    const double w = width, h = height;
    bitmap->fillRect({0, 0, w, 2}, EDGE);
    bitmap->fillRect({0, h - 2, w, 2}, EDGE);
    bitmap->fillRect({0, 0, 2, h}, EDGE);
    bitmap->fillRect({w - 2, 0, 2, h}, EDGE);
    return bitmap;
}

} // namespace

std::uint32_t PlaceholderArt::colourFor(std::string_view className)
{
    // FNV-1a, folded into a light, opaque colour so the initial stays legible.
    std::uint32_t hash = 2166136261u;
    for (const char c : className) {
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    // Each channel takes seven bits of the hash and adds 0x80, so it lies between 0x80 and 0xFF
    // and contrasts with the dark edge.
    const std::uint32_t r = 0x80 + (hash & 0x7F);
    const std::uint32_t g = 0x80 + ((hash >> 8) & 0x7F);
    const std::uint32_t b = 0x80 + ((hash >> 16) & 0x7F);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}

ArtResource PlaceholderArt::make(const ArtLibrary::Entry& spec)
{
    const std::uint32_t colour = colourFor(spec.className);
    const int width = spec.width;
    const int height = spec.height;
    if (spec.kind == ArtResource::Kind::Bitmap) {
        // The captures are copies, so the function doesn't depend on the spec still existing. The
        // final true is the flag that ArtLibrary::placeholders() looks for.
        return ArtResource::bitmap(
            spec.className, [=] { return boxBitmap(width, height, colour); }, true);
    }
    const int frames = spec.frames;
    const char initial = spec.className[0];
    return ArtResource::clip(
        spec.className,
        [=] { return std::make_shared<PlaceholderClip>(frames, width, height, colour, initial); }, true);
}

} // namespace zozizav
