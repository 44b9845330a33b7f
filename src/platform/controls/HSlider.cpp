/*
 * Converts between a value and a knob position: knobX turns the value into an x for drawing, and
 * moveTo turns a pointer position into a value. The setters clamp and redraw silently, while
 * moveTo also dispatches change. A press puts move and release listeners on the stage, which carry
 * the drag beyond the slider's box. Release, removal from the stage and destroy all go through
 * stopDrag, which takes those listeners off.
 */
#include "platform/controls/HSlider.hpp"

#include "platform/controls/ControlPainter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

HSlider::HSlider(double minimum, double maximum, double value, ControlStyle style)
    : _minimum(minimum), _maximum(maximum), _value(0), _style(style)
{
    _value = clamped(value);
    setButtonMode(true);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &HSlider::mouseDown);
    addEventListener(Event::REMOVED_FROM_STAGE, this, &HSlider::removedFromStage);
    draw();
}

double HSlider::clamped(double v) const
{
    // NaN fails every comparison, so std::clamp would let it through; the lower end of the range
    // stands in for it.
    if (std::isnan(v)) {
        return std::min(_minimum, _maximum);
    }
    // std::clamp needs its bounds in order, and the range may run backwards.
    return std::clamp(v, std::min(_minimum, _maximum), std::max(_minimum, _maximum));
}

void HSlider::setMinimum(double v)
{
    _minimum = v;
    // The order of the two setters can matter. Moving 0..100 with value 80 to 200..300, minimum
    // first, gives 100 in the passing range 100..200, then 200.
    _value = clamped(_value);
    draw();
}

void HSlider::setMaximum(double v)
{
    _maximum = v;
    _value = clamped(_value);
    draw();
}

void HSlider::setValue(double v)
{
    _value = clamped(v);
    draw();
}

void HSlider::setSize(double w, double h)
{
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    draw();
}

void HSlider::setStyle(const ControlStyle& style)
{
    _style = style;
    draw();
}

// The knob and its shadow stay inside the slider's box.
double HSlider::knobRadius() const { return std::max(2.0, std::min(_height, _width) / 2 - 1.5); }

// The knob's centre travels from r to width - r. At 100 by 16, r is 6.5 and the travel 87, so 25
// in 0..100 lands at 6.5 + 21.75 = 28.25. A reversed range still has its minimum at the left, and
// an empty range keeps the knob there.
double HSlider::knobX() const
{
    const double r = knobRadius();
    const double span = _maximum - _minimum;
    const double t = span == 0 ? 0 : (_value - _minimum) / span;
    return r + t * std::max(0.0, _width - 2 * r);
}

void HSlider::draw()
{
    Graphics& g = graphics();
    g.clear();
    if (_width <= 0 || _height <= 0) {
        return;
    }
    // An invisible fill gives the drawing the slider's full box, not just the groove and knob.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, _width, _height);
    g.endFill();
    const double grooveH = std::max(4.0, std::round(_height * 0.38));
    const double grooveY = (_height - grooveH) / 2;
    ControlPainter::groove(g, 0.5, grooveY, _width - 1, grooveH, _style);
    const double x = knobX();
    if (x > 2) {
        // The part of the groove behind the knob shows the value in the buttons' enamel.
        g.beginGradientFill(GradientType::Linear, {_style.faceLight, _style.face}, {1, 1}, {0, 255},
                            Graphics::gradientBox(grooveH, grooveH, 1.5707963267948966, 0, grooveY));
        g.drawRoundRect(1.5, grooveY + 1, x - 1.5, grooveH - 2, grooveH - 2);
        g.endFill();
    }
    // Drawn last, so that the knob covers the rounded end of the coloured part.
    ControlPainter::knob(g, x, _height / 2, knobRadius(), _style);
}

void HSlider::moveTo(double stageX, double stageY)
{
    const Point local = globalToLocal({stageX, stageY});
    const double r = knobRadius();
    const double travel = _width - 2 * r;
    // The inverse of knobX: with the default size, x = 50 gives (50 - 6.5) / 87 = 0.5. A slider
    // too narrow for any travel yields the minimum.
    const double t = travel > 0 ? std::clamp((local.x - r) / travel, 0.0, 1.0) : 0.0;
    const double next = clamped(_minimum + t * (_maximum - _minimum));
    // Dragging on past an end leaves the value as it is, so change is not repeated.
    if (next == _value) {
        return;
    }
    _value = next;
    draw();
    Event changed(Event::CHANGE);
    dispatchEvent(changed);
}

void HSlider::mouseDown(MouseEvent& event)
{
    Stage* on = stage();
    if (!on || _dragging) {
        return;
    }
    _dragging = true;
    // Remembers the stage that holds the listeners without keeping it alive, so stopDrag need not
    // ask for the current stage.
    _dragStage = on->weak_from_this();
    on->addEventListener(MouseEvent::MOUSE_MOVE, this, &HSlider::stageMove);
    on->addEventListener(MouseEvent::MOUSE_UP, this, &HSlider::stageUp);
    // Comes after the listeners are in place: a change handler may remove the slider, and stopDrag
    // must then find them.
    moveTo(event.stageX, event.stageY);
}

void HSlider::stageMove(MouseEvent& event)
{
    if (_dragging) {
        moveTo(event.stageX, event.stageY);
    }
}

void HSlider::stageUp(MouseEvent& /*event*/) { stopDrag(); }

void HSlider::removedFromStage(Event& /*event*/) { stopDrag(); }

// May be called with no drag running: the weak pointer is then empty and nothing is removed.
void HSlider::stopDrag()
{
    _dragging = false;
    if (auto on = _dragStage.lock()) {
        on->removeEventListener(MouseEvent::MOUSE_MOVE, this, &HSlider::stageMove);
        on->removeEventListener(MouseEvent::MOUSE_UP, this, &HSlider::stageUp);
    }
    _dragStage.reset();
}

void HSlider::destroy()
{
    if (isDestroyed()) {
        return;
    }
    stopDrag();
    Sprite::destroy();
}

} // namespace platform
