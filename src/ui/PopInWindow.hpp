#pragma once
// A panel that slides in from the right and out to the left, each slide in
// SLIDE_FRAMES displayed frames (half a second), on the frame notification, so
// it also moves while the game is paused. A popIn or popOut during a slide is
// ignored; a finished popOut destroys the window (through a subclass's
// destroy when it has one).
//
// The distance is the window's whole width when the slide starts, drawn
// backdrops included. The slide counts its steps, so it ends on its last frame
// whatever the rounding of width / SLIDE_FRAMES.
#include "platform/display/Sprite.hpp"

namespace zozizav {

class PopInWindow : public platform::Sprite {
public:
    static constexpr int SLIDE_FRAMES = 15;

    PopInWindow() = default;

    /// Tears the window down: each child destroyed, then the window leaves its parent.
    void destroy() override;
    /// Moves the window one width to the right of where it is and slides it back.
    virtual void popIn();
    /// Slides the window one width to the left, then destroys it.
    virtual void popOut();

    [[nodiscard]] bool isPopping() const { return _isPopping; }

protected:
    /// The slide in has arrived: the window at the target, the frame step stopped.
    virtual void completePopIn();
    /// The slide out has arrived: as completePopIn, then destroy().
    virtual void completePopOut();

    /// True while a slide runs.
    bool _isPopping = false;

private:
    enum class Slide { None, In, Out };
    void startSlide(Slide slide, double targetX);
    void enterFrame(platform::Event& event);
    void stopStepping();

    double _targetX = 0;
    /// Pixels per frame.
    double _speed = 0;
    int _stepsLeft = 0;
    Slide _slide = Slide::None;
};

} // namespace zozizav
