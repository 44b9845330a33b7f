#include "ui/PopInWindow.hpp"

#include "utils/GeneralUtils.hpp"

namespace zozizav {

void PopInWindow::popIn()
{
    if (_isPopping) {
        return;
    }
    startSlide(Slide::In, x());
    setX(x() + width());
}

void PopInWindow::popOut()
{
    if (_isPopping) {
        return;
    }
    startSlide(Slide::Out, x() - width());
}

void PopInWindow::startSlide(Slide slide, double targetX)
{
    _isPopping = true;
    _slide = slide;
    _targetX = targetX;
    _speed = width() / SLIDE_FRAMES;
    _stepsLeft = SLIDE_FRAMES;
    addEventListener(platform::Event::ENTER_FRAME, this, &PopInWindow::enterFrame);
}

void PopInWindow::enterFrame(platform::Event& /*event*/)
{
    auto keep = weak_from_this().lock();
    --_stepsLeft;
    if (_stepsLeft > 0) {
        // Placed from the steps left rather than moved by the speed, so that rounding
        // can neither add a frame nor stop short of the target.
        setX(_targetX + _stepsLeft * _speed);
        return;
    }
    if (_slide == Slide::In) {
        completePopIn();
    } else {
        completePopOut();
    }
}

void PopInWindow::stopStepping()
{
    removeEventListener(platform::Event::ENTER_FRAME, this, &PopInWindow::enterFrame);
    _slide = Slide::None;
    _isPopping = false;
}

void PopInWindow::completePopIn()
{
    setX(_targetX);
    stopStepping();
}

void PopInWindow::completePopOut()
{
    setX(_targetX);
    stopStepping();
    destroy();
}

void PopInWindow::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Leaving the parent may drop the last reference to the window.
    auto keep = weak_from_this().lock();
    stopStepping();
    GeneralUtils::smartDestroy(this);
    platform::Sprite::destroy();
}

} // namespace zozizav
