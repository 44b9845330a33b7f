#pragma once
// The text field of all game text: one of the game's four faces (or the system
// sans in bold), white, left-aligned, several lines allowed, size 12 at full
// scale (6 on low-end devices). Size, colour and alignment set before the text
// apply to text set later. destroy() only leaves the parent.
//
// The shell registers the four faces below under their ids at start-up, before
// any text is made; a text made earlier shows the system sans.
#include "platform/text/Fonts.hpp"
#include "vantorgame/ui/EmbeddedText.hpp"

namespace zozizav {

class PipeText : public EmbeddedText {
public:
    static constexpr int TURNPIKE = 1;
    static constexpr int KIMBERLEY = 2;
    static constexpr int HELVETICA = 3;
    static constexpr int HELVETICA_BOLD = 4;

    /// The faces behind the ids (Debian font packages that tools/ensure-deps installs):
    /// buttons, counters, captions and speech bubbles in a tall poster face (Bebas Neue Bold,
    /// fonts-bebas-neue); the arcade-mode notice in a rounded one (Dosis Bold,
    /// fonts-dosis); body text, the HUD and the slideshow's captions in a warm sans
    /// (Lato and Lato Bold, fonts-lato).
    static inline const platform::FontFace TurnpikeFont{"Bebas Neue", true, false};
    static inline const platform::FontFace KimberleyFont{"Dosis", true, false};
    static inline const platform::FontFace HelveticaFont{"Lato", false, false};
    static inline const platform::FontFace HelveticaBoldFont{"Lato", true, false};

    /// Font size at full scale, before the global scale is applied and cut.
    static constexpr int DEFAULT_SIZE = 12;

    explicit PipeText(int fontId = NONE);

    /// As EmbeddedText's; below 14 px the tall poster face also opens its letters a
    /// little (about a tenth of the size at 10 px and under), where its bold strokes
    /// would otherwise run together.
    void setSize(int size);

    /// The extra space between letters of the poster face at a size, in pixels.
    [[nodiscard]] static double condensedSpacing(int size);
};

} // namespace zozizav
