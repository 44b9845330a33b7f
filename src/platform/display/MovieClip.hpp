#pragma once
// A sprite with a timeline of numbered frames (1 .. totalFrames).
//
// The frames are drawn by code: an art subclass overrides drawFrame(frame)
// and draws that frame there, in its graphics() and/or by changing its
// children (named children are found with getChildByName). drawFrame runs at
// once whenever the shown frame changes (gotoAndStop, gotoAndPlay, nextFrame,
// prevFrame, or the playing advance), never during a render, so
//     clip->gotoAndStop(5);
//     bitmap->draw(*holder);
// shows frame 5. A subclass calls redrawFrame() at the end of its constructor
// so that frame 1 is drawn from the start (a virtual call cannot be made from
// this constructor).
//
// A clip of more than one frame starts playing, as display lists do: while it
// plays it moves to the next frame at every ENTER_FRAME (after the last, back
// to 1), on the stage or not. stop() and gotoAndStop() end that; destroy()
// ends it for good.
#include "platform/display/Sprite.hpp"
#include "platform/events/EventDispatcher.hpp"

namespace platform {

class MovieClip : public Sprite {
public:
    /// `totalFrames` below 1 counts as 1.
    explicit MovieClip(int totalFrames = 1);

    [[nodiscard]] int totalFrames() const { return _totalFrames; }
    /// The frame shown, from 1.
    [[nodiscard]] int currentFrame() const { return _currentFrame; }
    [[nodiscard]] bool isPlaying() const { return _playing; }

    /// Shows `frame` (clamped to 1 .. totalFrames) and stops there.
    void gotoAndStop(int frame);
    /// Shows `frame` (clamped) and plays on from it.
    void gotoAndPlay(int frame);
    void stop();
    void play();
    /// One frame on (none past the last) and stop.
    void nextFrame();
    /// One frame back (none before the first) and stop.
    void prevFrame();

    /// Stops the clip for good, then as any container.
    void destroy() override;

protected:
    /// Draws `frame` (1 .. totalFrames). The default draws nothing.
    virtual void drawFrame(int /*frame*/) {}
    /// Draws the current frame now, even when it was drawn before.
    void redrawFrame();

private:
    void show(int frame);
    void setPlaying(bool playing);
    void advance();

    int _totalFrames;
    int _currentFrame = 1;
    int _drawnFrame = 0; // none yet
    bool _playing = false;
    ListenerId _tick = 0;
};

} // namespace platform
