/*
 * Draws a button from its size, style and two flags, pressed and hovered, and runs a stored action
 * on click. The mouse handlers change a flag and redraw; draw() picks the colours and offsets and
 * ends by centring the caption through placeCaption(). The press look and the action are separate:
 * the flags affect drawing, and clicked() does not consult them.
 */
#include "platform/controls/PushButton.hpp"

#include "platform/controls/ControlPainter.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double CAP_WIDTH = 8;

} // namespace

PushButton::PushButton(std::string label, std::function<void()> action, ControlStyle style)
    : _label(std::move(label)), _action(std::move(action)), _style(style)
{
    setButtonMode(true);
    setMouseChildren(false);
    _caption = std::make_shared<TextField>();
    _caption->setMouseEnabled(false);
    _caption->setAutoSize(TextFieldAutoSize::Left);
    addChild(_caption);
    // Also formats the caption and makes the first drawing, so the caption must exist by now.
    setStyle(_style);
    addEventListener(MouseEvent::MOUSE_DOWN, this, &PushButton::mouseDown);
    addEventListener(MouseEvent::MOUSE_UP, this, &PushButton::mouseUp);
    addEventListener(MouseEvent::ROLL_OVER, this, &PushButton::rollOver);
    addEventListener(MouseEvent::ROLL_OUT, this, &PushButton::rollOut);
    addEventListener(MouseEvent::CLICK, this, &PushButton::clicked);
}

void PushButton::setLabel(std::string label)
{
    _label = std::move(label);
    if (_caption) {
        _caption->setText(_label);
        // The plate does not depend on the label, so moving the caption is enough.
        placeCaption();
    }
}

void PushButton::setSize(double w, double h)
{
    _width = std::max(0.0, w);
    _height = std::max(0.0, h);
    draw();
}

void PushButton::setStyle(const ControlStyle& style)
{
    _style = style;
    if (_caption) {
        TextFormat format;
        format.font = _style.font;
        format.size = _style.textSize;
        format.bold = _style.bold;
        format.color = _style.caption;
        _caption->setDefaultTextFormat(format);
        _caption->setText(_label);
    }
    draw();
}

void PushButton::placeCaption()
{
    if (!_caption) {
        return;
    }
    const double sink = _pressed ? 1.5 : 0;
    // Rounding keeps the caption on whole pixels, so the sink of 1.5 shows as a step of 1 or 2. At
    // height 35, a box 20 high goes from round(7.5) = 8 to 9 when pressed.
    _caption->setPosition(std::round((_width - _caption->boxWidth()) / 2),
                          std::round((_height - _caption->boxHeight()) / 2 + sink));
}

void PushButton::draw()
{
    Graphics& g = graphics();
    g.clear();
    if (_width <= 0 || _height <= 0) {
        placeCaption();
        return;
    }
    // The caps and margins shrink on small buttons so that the plate keeps some room: width 20
    // gives caps of 5, height 12 an inset of 2.
    const double cap = std::min(CAP_WIDTH, _width / 4);
    const double inset = std::min(4.0, _height / 6);
    const double sink = _pressed ? 1.5 : 0;
    // The whole box takes the pointer, caps and margins too.
    g.beginFill(0x000000, 0);
    g.drawRect(0, 0, _width, _height);
    g.endFill();
    if (!_pressed) {
        g.beginFill(0x000000, 0.28);
        // A shadow that shows 2.5 below the raised plate; the sunken plate has none.
        g.drawRoundRect(cap - 1, inset + 2.5, _width - 2 * cap + 4, _height - 2 * inset, 10);
        g.endFill();
    }
    std::uint32_t light = _style.faceLight, mid = _style.face, dark = _style.faceDark;
    if (_pressed) {
        light = _style.pressedLight;
        mid = _style.pressed;
        // Pressed wins over hovered, so the lighter colours return on release while the pointer is
        // still there.
        dark = _style.pressedDark;
    } else if (_over) {
        light = ControlPainter::mix(light, 0xFFFFFF, 0.2);
        mid = ControlPainter::mix(mid, 0xFFFFFF, 0.15);
        dark = ControlPainter::mix(dark, 0xFFFFFF, 0.1);
    }
    // The plate runs 3 past each cap's inner edge. At width 100 it spans 5 to 95, and the caps,
    // drawn afterwards, cover its ends.
    ControlPainter::plate(g, cap - 3, inset + sink, _width - 2 * cap + 6, _height - 2 * inset, 5, light, mid, dark,
                          _style.ink, !_pressed);
    if (_pressed) {
        g.lineStyle(2, 0x000000, 0.4);
        g.moveTo(cap, inset + sink + 2);
        g.lineTo(_width - cap, inset + sink + 2);
        g.lineStyle();
    }
    ControlPainter::cap(g, 0.5, 0.5 + sink / 2, cap, _height - 1, _style);
    ControlPainter::cap(g, _width - cap - 0.5, 0.5 + sink / 2, cap, _height - 1, _style);
    placeCaption();
}

void PushButton::mouseDown(MouseEvent& /*event*/)
{
    _pressed = true;
    draw();
}

void PushButton::mouseUp(MouseEvent& /*event*/)
{
    if (_pressed) {
        _pressed = false;
        draw();
    }
}

void PushButton::rollOver(MouseEvent& /*event*/)
{
    _over = true;
    draw();
}

void PushButton::rollOut(MouseEvent& /*event*/)
{
    _over = false;
    // Leaving cancels the pressed look, and coming back with the button still held does not
    // restore it.
    _pressed = false;
    draw();
}

void PushButton::clicked(MouseEvent& /*event*/)
{
    // The action may destroy the button.
    auto keep = weak_from_this().lock();
    // Runs a copy, because the action may call setAction() or destroy(), which would otherwise
    // replace the function while it is running.
    if (auto action = _action) {
        action();
    }
}

void PushButton::destroy()
{
    if (isDestroyed()) {
        return;
    }
    // Releases whatever the action captured, which may include a reference to this button.
    _action = nullptr;
    _caption.reset();
    Sprite::destroy();
}

} // namespace platform
