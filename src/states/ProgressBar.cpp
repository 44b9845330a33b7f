/*
 * Maps a fraction done to a frame of the preloader clip, and moves the clip only when that frame
 * differs from the one showing.
 */
#include "states/ProgressBar.hpp"

#include "art/ArtLibrary.hpp"
#include "platform/display/MovieClip.hpp"

#include <algorithm>
#include <cmath>

namespace zozizav {

std::shared_ptr<platform::MovieClip> ProgressBar::make()
{
    auto bar = ArtLibrary::get("preloadBar").makeClip();
    bar->gotoAndStop(1);
    return bar;
}

int ProgressBar::frameFor(double fraction, int totalFrames)
{
    // Written as a negation so that NaN also gives the first frame.
    if (!(fraction > 0)) {
        return 1;
    }
    // Half of 5 frames: floor(2.5 + 0.5) = 3.
    const double frame = std::floor(std::min(fraction, 1.0) * totalFrames + 0.5);
    return std::clamp(static_cast<int>(frame), 1, std::max(totalFrames, 1));
}

void ProgressBar::show(platform::MovieClip& bar, double fraction)
{
    const int frame = frameFor(fraction, bar.totalFrames());
    if (frame != bar.currentFrame()) {
        bar.gotoAndStop(frame);
    }
}

} // namespace zozizav
