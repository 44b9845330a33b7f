#pragma once
// A notice that removes itself: once on the stage it shows black text on the
// field's white background and destroys itself 90 displayed frames later
// (three seconds). It counts on the frame notification, so it also runs out
// while the game is paused.
#include "ui/PipeText.hpp"

namespace zozizav {

class FadeAwayText : public PipeText {
public:
    /// Frames a notice stays on show.
    static constexpr int LIFETIME = 90;

    explicit FadeAwayText(int fontId = NONE);

    /// Frames left; the notice destroys itself when it reaches 0.
    int counter = LIFETIME;

private:
    void addedToStage(platform::Event& event);
    void enterFrame(platform::Event& event);
};

} // namespace zozizav
