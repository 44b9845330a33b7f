/*
 * Turns queued input records into events on the display tree, one record at a time. Pointer and
 * wheel records first update the stored position, then find the target by hit testing, then send
 * out and over events for any change of target, and only then send their own event. Key and text
 * records go to the focus or, without one, to the stage, while window records reach the stage only
 * when the active state changes. Between records the hovered and pressed objects are held weakly,
 * so they may be gone or off the stage by the next one and are checked again before use.
 */
#include "platform/events/InputRouter.hpp"

#include "platform/events/HitTest.hpp"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace platform {

namespace {

/// The object and its ancestors, innermost first.
std::vector<std::shared_ptr<DisplayObject>> chainOf(const std::shared_ptr<DisplayObject>& object)
{
    std::vector<std::shared_ptr<DisplayObject>> chain;
    // Owning pointers keep the whole path alive while handlers run, even if one of them takes the
    // tree apart. For a button in a panel the chain is button, panel, then the panel's ancestors
    // up to the stage.
    for (DisplayObject* p = object.get(); p; p = p->parent()) {
        chain.push_back(p == object.get() ? object : p->self());
    }
    return chain;
}

bool holds(const DisplayObject& ancestor, const DisplayObject* object)
{
    // An object counts as holding itself, and a null object is held by nothing.
    for (const DisplayObject* p = object; p; p = p->parent()) {
        if (p == &ancestor) {
            return true;
        }
    }
    return false;
}

} // namespace

InputRouter::InputRouter(std::shared_ptr<Stage> stage) : _stage(std::move(stage))
{
    // The stage is handed out as a shared pointer wherever no other target is found, so it must
    // already be under shared ownership.
    if (!_stage || _stage->weak_from_this().lock() != _stage) {
        throw std::logic_error("InputRouter: the stage must be owned by a shared_ptr");
    }
}

void InputRouter::deliver(const InputRecord& record)
{
    if (const auto* p = std::get_if<PointerInput>(&record)) {
        onPointer(*p);
    } else if (const auto* k = std::get_if<KeyInput>(&record)) {
        onKey(*k);
    } else if (const auto* t = std::get_if<TextInput>(&record)) {
        onText(*t);
    } else if (const auto* wheel = std::get_if<WheelInput>(&record)) {
        onWheel(*wheel);
    } else if (const auto* w = std::get_if<WindowInput>(&record)) {
        onWindow(*w);
    }
}

bool InputRouter::onOurStage(const DisplayObject& object) const
{
    // A removed object can live on through other owners, so being alive is not enough: it must
    // still be on this stage.
    return !object.isDestroyed() && object.stage() == _stage.get();
}

std::shared_ptr<DisplayObject> InputRouter::objectUnderPointer() const
{
    auto over = _over.lock();
    return over && onOurStage(*over) ? over : nullptr;
}

std::shared_ptr<DisplayObject> InputRouter::targetAt(Point p) const
{
    // Falls back to the stage and so never returns null; the callers dereference the result
    // without a check.
    if (auto found = pointerTarget(*_stage, p)) {
        return found;
    }
    return _stage;
}

void InputRouter::send(DisplayObject& target, const char* type, bool bubbles, bool shift)
{
    // Position and button state come from the members, so the caller must update those before
    // sending.
    MouseEvent event(type, bubbles, _pointer.x, _pointer.y);
    event.shiftKey = shift;
    event.buttonDown = _buttonDown;
    target.dispatchEvent(event);
}

void InputRouter::moveOver(const std::shared_ptr<DisplayObject>& now, bool shift)
{
    auto before = _over.lock();
    if (before == now) {
        return;
    }
    // What was under the pointer, as it was then; what has left the stage
    // since hears no more of the pointer.
    std::vector<std::shared_ptr<DisplayObject>> was;
    for (const auto& weak : _overChain) {
        if (auto o = weak.lock(); o && onOurStage(*o)) {
            was.push_back(o);
        }
    }
    // An object that has left the stage gets no MOUSE_OUT, just as its part of the old path gets
    // no ROLL_OUT.
    if (before && !onOurStage(*before)) {
        before = nullptr;
    }
    std::vector<std::shared_ptr<DisplayObject>> is = chainOf(now);
    // Stored before anything is sent, so a handler asking for the object under the pointer already
    // gets the new one.
    _over = now;
    _overChain.assign(is.begin(), is.end());

    // Both paths are fixed before any handler can change the tree.
    std::vector<std::shared_ptr<DisplayObject>> rollOuts, rollOvers;
    // Moving from a button in panel A to panel B on the same stage gives old path button, A, stage
    // and new path B, stage. Button and A roll out, B rolls over, and the stage, being on both,
    // gets neither.
    for (auto& o : was) {
        if (!holds(*o, now.get())) {
            rollOuts.push_back(o);
        }
    }
    for (auto& o : is) {
        if (std::find(was.begin(), was.end(), o) == was.end()) {
            rollOvers.push_back(o);
        }
    }
    if (before) {
        send(*before, MouseEvent::MOUSE_OUT, true, shift);
    }
    for (auto& o : rollOuts) {
        send(*o, MouseEvent::ROLL_OUT, false, shift);
    }
    // The chain runs innermost first, so it is walked backwards to tell outer objects before the
    // inner ones; roll-outs go the other way.
    for (auto it = rollOvers.rbegin(); it != rollOvers.rend(); ++it) {
        send(**it, MouseEvent::ROLL_OVER, false, shift);
    }
    send(*now, MouseEvent::MOUSE_OVER, true, shift);
}

void InputRouter::onPointer(const PointerInput& input)
{
    _pointer = {input.stageX, input.stageY};
    // Set before moveOver, so out and over events caused by this same record already carry the new
    // button state.
    if (input.action == PointerInput::Action::Down) {
        _buttonDown = true;
    } else if (input.action == PointerInput::Action::Up) {
        _buttonDown = false;
    }
    auto target = targetAt(_pointer);
    moveOver(target, input.shift);
    switch (input.action) {
    case PointerInput::Action::Down:
        // Remembered before the event goes out, so the press counts whatever the MOUSE_DOWN
        // handlers do to the tree.
        _pressed = target;
        send(*target, MouseEvent::MOUSE_DOWN, true, input.shift);
        break;
    case PointerInput::Action::Move:
        send(*target, MouseEvent::MOUSE_MOVE, true, input.shift);
        break;
    case PointerInput::Action::Up: {
        auto pressed = _pressed.lock();
        // Cleared before any handler runs, so one press yields at most one click.
        _pressed.reset();
        send(*target, MouseEvent::MOUSE_UP, true, input.shift);
        // Pressing on A and releasing on B gives no click. Nor does a release without a press, as
        // `pressed` is then null and the target never is. The stage check drops the click when a
        // MOUSE_UP handler removed the target.
        if (pressed == target && onOurStage(*target)) {
            send(*target, MouseEvent::CLICK, true, input.shift);
        }
        break;
    }
    }
}

std::shared_ptr<DisplayObject> InputRouter::keyTarget() const
{
    std::shared_ptr<DisplayObject> target = _stage->focus();
    return target ? target : _stage;
}

void InputRouter::onKey(const KeyInput& input)
{
    auto target = keyTarget();
    KeyboardEvent event(input.down ? KeyboardEvent::KEY_DOWN : KeyboardEvent::KEY_UP, input.keyCode, input.shift,
                        input.repeat);
    event.charCode = input.charCode;
    target->dispatchEvent(event);
}

void InputRouter::onText(const TextInput& input)
{
    if (input.text.empty()) {
        return;
    }
    TextEvent event(TextEvent::TEXT_INPUT, input.text);
    // The focus is looked up for each record, so if a key handler moved it, the text that follows
    // goes to the new focus.
    keyTarget()->dispatchEvent(event);
}

void InputRouter::onWheel(const WheelInput& input)
{
    // Returns before the stored position is touched, so an empty wheel record does not move the
    // pointer either.
    if (input.delta == 0) {
        return;
    }
    _pointer = {input.stageX, input.stageY};
    auto target = targetAt(_pointer);
    // Wheel records carry no shift state, so out and over events sent from here report shift as
    // not held.
    moveOver(target, false);
    MouseEvent event(MouseEvent::MOUSE_WHEEL, true, _pointer.x, _pointer.y);
    event.buttonDown = _buttonDown;
    event.delta = input.delta;
    target->dispatchEvent(event);
}

void InputRouter::onWindow(const WindowInput& input)
{
    // Taken before the flags change, so that only a real switch sends an event: a repeated
    // FocusGained leaves the state as it was and sends nothing.
    bool wasActive = isActive();
    switch (input.change) {
    case WindowInput::Change::FocusGained:
        _focused = true;
        break;
    case WindowInput::Change::FocusLost:
        _focused = false;
        break;
    case WindowInput::Change::Minimised:
        _minimised = true;
        break;
    case WindowInput::Change::Restored:
        _minimised = false;
        break;
    }
    if (isActive() != wasActive) {
        Event event(isActive() ? Event::ACTIVATE : Event::DEACTIVATE);
        _stage->dispatchEvent(event);
    }
}

} // namespace platform
