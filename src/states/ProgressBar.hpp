#pragma once
// The start-up screens' progress bar: the embedded "preloadBar" clip, held
// stopped on the frame of a fraction done.
#include <memory>

namespace platform {
class MovieClip;
}

namespace zozizav {

class ProgressBar {
public:
    ProgressBar() = delete;

    /// A new bar clip, stopped on its first frame.
    [[nodiscard]] static std::shared_ptr<platform::MovieClip> make();
    /// The frame that shows `fraction` (0 to 1): fraction x frames rounded, halves up; frames
    /// count from 1, so 0 shows the first.
    [[nodiscard]] static int frameFor(double fraction, int totalFrames);
    static void show(platform::MovieClip& bar, double fraction);
};

} // namespace zozizav
