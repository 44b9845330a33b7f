#pragma once
// The round summary's score card: a folder (kraft for a won level, red for a
// lost one) with an approval stamp, two pasted photo frames behind the
// portrait windows, a photo of the radio story whose window the radio picture
// shows through from beneath, and the radio set it plays on; the card's stars
// (unlit on the first frame, lit on the last) and the check and cross marks.
#include "art/kit/Canvas.hpp"

namespace zozizav {

class CardDrawer {
public:
    CardDrawer() = delete;

    static constexpr int CARD_WIDTH = 600;
    static constexpr int CARD_HEIGHT = 456;
    /// Where the radio picture shows through, in card units.
    static constexpr double RADIO_X = 18;
    static constexpr double RADIO_Y = 228;
    static constexpr double RADIO_WIDTH = 300;
    static constexpr double RADIO_HEIGHT = 200;
    static void card(Canvas& c, bool won);

    static constexpr int STAR_SIZE = 50;
    static constexpr int STAR_FRAMES = 2;
    /// Frame 0 unlit, frame 1 lit.
    static void star(Canvas& c, int frame);

    static constexpr int MARK_SIZE = 48;
    static void check(Canvas& c);
    static void cross(Canvas& c);

    /// An ink stamp of radius r about (cx, cy), turned `degrees`: a worn double ring
    /// around a check (approved) or a cross.
    static void stamp(Canvas& c, double cx, double cy, double r, double degrees, bool approved, std::uint32_t ink,
                      double alpha);
    /// A sticky note of w x h at (x, y), turned `degrees`, with a few scribbled lines.
    static void note(Canvas& c, double x, double y, double w, double h, double degrees, std::uint32_t paper);
    /// A paper clip standing at (x, y), turned `degrees`.
    static void paperClip(Canvas& c, double x, double y, double degrees);
    /// A white photo border of `margin` around the window (x, y, w, h), with a soft shadow;
    /// the window itself is left empty.
    static void photoFrame(Canvas& c, double x, double y, double w, double h, double margin);
};

} // namespace zozizav
