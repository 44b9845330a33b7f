/*
 * Moves the volumes of two named sounds in opposite directions by calling back into the manager on
 * ENTER_FRAME. The constructor starts the sides that are silent and unpauses both before it
 * listens for frames. enterFrame() counts _step down and, at 0, calls destroy() before it sends
 * FADE_COMPLETE, so a listener already finds the fade stopped.
 */
#include "sound/CrossFader.hpp"

#include "sound/SoundManager.hpp"

#include <algorithm>

namespace zozizav {

CrossFader::CrossFader(std::string fadeIn, std::string fadeOut, int frames, SoundManager& manager)
    : _soundManager(manager),
      _fadeInTrigger(std::move(fadeIn)),
      _fadeOutTrigger(std::move(fadeOut)),
      _step(std::max(frames, 1)),
      _maxSteps(_step)
{
    if (_fadeInTrigger != FADE_TO_NOTHING) {
        if (!_soundManager.isPlaying(_fadeInTrigger)) {
            _soundManager.play(_fadeInTrigger, 0, 0);
        }
        _soundManager.setPause(_fadeInTrigger, false);
    }
    if (_fadeOutTrigger != FADE_TO_NOTHING) {
        if (!_soundManager.isPlaying(_fadeOutTrigger)) {
            _soundManager.play(_fadeOutTrigger, 0, 1);
        }
        _soundManager.setPause(_fadeOutTrigger, false);
    }
    addEventListener(platform::Event::ENTER_FRAME, this, &CrossFader::enterFrame);
}

void CrossFader::destroy()
{
    _stepping = false;
    removeEventListener(platform::Event::ENTER_FRAME, this, &CrossFader::enterFrame);
}

void CrossFader::enterFrame(platform::Event& /*event*/)
{
    if (pause || !_stepping) {
        return;
    }
    --_step;
    // With 4 frames the first step gives share 0.75, so fade-in 0.25 and fade-out 0.75; the fourth
    // gives 1 and 0.
    double share = double(_step) / double(_maxSteps);
    if (_fadeInTrigger != FADE_TO_NOTHING) {
        _soundManager.setVolumeOnActiveSound(_fadeInTrigger, 1 - share);
    }
    if (_fadeOutTrigger != FADE_TO_NOTHING) {
        _soundManager.setVolumeOnActiveSound(_fadeOutTrigger, share);
    }
    if (_step <= 0) {
        destroy();
        platform::Event done(FADE_COMPLETE);
        dispatchEvent(done);
    }
}

} // namespace zozizav
