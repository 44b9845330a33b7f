/*
 * Moves a clip through its frames: every jump or step goes through show(), which clamps the number
 * and redraws only on a change, while setPlaying() alone adds and removes the ENTER_FRAME listener
 * that drives advance().
 */
#include "platform/display/MovieClip.hpp"

#include <algorithm>

namespace platform {

MovieClip::MovieClip(int totalFrames) : _totalFrames(std::max(1, totalFrames)) { setPlaying(_totalFrames > 1); }

void MovieClip::gotoAndStop(int frame)
{
    setPlaying(false);
    show(frame);
}

void MovieClip::gotoAndPlay(int frame)
{
    show(frame);
    setPlaying(true);
}

void MovieClip::stop() { setPlaying(false); }

void MovieClip::play() { setPlaying(true); }

void MovieClip::nextFrame() { gotoAndStop(_currentFrame + 1); }

void MovieClip::prevFrame() { gotoAndStop(_currentFrame - 1); }

void MovieClip::destroy()
{
    setPlaying(false);
    Sprite::destroy();
}

void MovieClip::redrawFrame()
{
    // Noted before drawing, so a drawFrame() that asks for this same frame again does not recurse.
    _drawnFrame = _currentFrame;
    drawFrame(_currentFrame);
}

void MovieClip::show(int frame)
{
    // With 5 frames, nextFrame() on 5 asks for 6, gets 5 and, if that is already drawn, draws
    // nothing.
    _currentFrame = std::clamp(frame, 1, _totalFrames);
    if (_currentFrame != _drawnFrame) {
        redrawFrame();
    }
}

void MovieClip::setPlaying(bool playing)
{
    // Only a clip that can move listens to the frames, so stopped art costs nothing per frame.
    playing = playing && _totalFrames > 1 && !isDestroyed();
    if (playing == _playing) {
        return;
    }
    _playing = playing;
    if (playing) {
        _tick = addEventListener(Event::ENTER_FRAME, [this](Event&) { advance(); }, this);
    } else {
        removeEventListener(_tick);
        _tick = 0;
    }
}

void MovieClip::advance()
{
    if (_playing) {
        show(_currentFrame == _totalFrames ? 1 : _currentFrame + 1);
    }
}

} // namespace platform
