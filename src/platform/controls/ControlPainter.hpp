#pragma once
// The strokes the controls share, drawn with a Graphics recorder: enamel
// plates, brass caps and knobs, grooves and paper wells. Light comes from the
// top left, as on the game's own panels.
#include "platform/controls/ControlStyle.hpp"
#include "platform/display/Graphics.hpp"

#include <cstdint>

namespace platform {

class ControlPainter {
public:
    ControlPainter() = delete;

    /// `a` moved towards `b` by t (0..1), channel by channel.
    [[nodiscard]] static std::uint32_t mix(std::uint32_t a, std::uint32_t b, double t);

    /// A rounded plate lit from above (light, middle, dark from top to bottom),
    /// outlined in ink, with a gloss along its top.
    static void plate(Graphics& g, double x, double y, double w, double h, double r, std::uint32_t light,
                      std::uint32_t mid, std::uint32_t dark, std::uint32_t ink, bool gloss = true);
    /// A brass cap standing across the end of a button.
    static void cap(Graphics& g, double x, double y, double w, double h, const ControlStyle& style);
    /// A round brass knob.
    static void knob(Graphics& g, double cx, double cy, double r, const ControlStyle& style);
    /// A groove sunk into the panel.
    static void groove(Graphics& g, double x, double y, double w, double h, const ControlStyle& style);
    /// A paper well: the fill alone (rows and text go on top, then wellRim).
    static void wellFill(Graphics& g, double x, double y, double w, double h, const ControlStyle& style);
    /// The rim of a paper well: an ink outline and the shadow of its upper edge;
    /// with `focused`, a ring in the focus colour just inside it.
    static void wellRim(Graphics& g, double x, double y, double w, double h, const ControlStyle& style,
                        bool focused = false);
};

} // namespace platform
