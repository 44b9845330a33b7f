#pragma once
// The process-wide table of text faces, keyed by the number a text format
// names. Faces are installed font files found through fontconfig; nothing is
// bundled. Register faces before the first text that uses them is laid out; a
// later registration under the same id replaces the face, and fields lay their
// text out again with the new one.
#include <string>

namespace platform {

struct FontFace {
    /// A fontconfig family name, e.g. "Liberation Sans".
    std::string family;
    bool bold = false;
    bool condensed = false;
};

/// Free faces from Debian packages that stand in for the four faces of the game.
namespace faces {
/// A tall, narrow display face for buttons, counters, captions and speech bubbles:
/// DejaVu Sans Condensed Bold (fonts-dejavu-core).
inline const FontFace condensedDisplay{"DejaVu Sans Condensed", true, true};
/// A rounded, hand-drawn face for light-hearted notices: Comic Neue Bold (fonts-comic-neue).
inline const FontFace playful{"Comic Neue", true, false};
/// A neo-grotesque sans, metric-compatible with the classic Swiss one: Liberation Sans (fonts-liberation2).
inline const FontFace sans{"Liberation Sans", false, false};
/// Its bold cut: Liberation Sans Bold (fonts-liberation2).
inline const FontFace sansBold{"Liberation Sans", true, false};
} // namespace faces

class Fonts {
public:
    /// The id of the system sans-serif face; always available.
    static constexpr int SYSTEM = -1;

    /// Locates the face through fontconfig and registers it under `id`, replacing
    /// any face registered there before. When no installed font has that family,
    /// writes a trace line, registers the system sans instead and returns false.
    /// Registering under SYSTEM is a std::logic_error.
    static bool registerFont(int id, const FontFace& face);
    [[nodiscard]] static bool isRegistered(int id);
    /// The font file behind an id (SYSTEM included); "" for an id never registered.
    [[nodiscard]] static std::string fontFile(int id);
};

} // namespace platform
