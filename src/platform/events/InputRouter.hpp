#pragma once
// Turns input records into the stage's events: pointer events at the object
// under the pointer, key events at the focus, activate and deactivate.
//
// Pointer: mouseDown, mouseMove and mouseUp go to the hit-tested target (the
// stage when nothing else takes the point) and bubble. When the object under
// the pointer changes, the old one gets mouseOut (bubbles); each object that
// was under the pointer (the old one and its ancestors) and no longer is gets
// rollOut, innermost first; each that now is and was not gets rollOver,
// outermost first (neither bubbles); then the new one gets mouseOver (bubbles).
// Objects that left the stage meanwhile hear none of it. click follows mouseUp
// when the release hits the object that the press hit and that object is
// still on the stage.
//
// Keys and typed text go to the stage's focus, or the stage; the wheel to the
// object under its point, as a bubbling mouseWheel. The stage gets deactivate when
// the window loses the focus or is minimised, and activate when it is focused
// and shown again; repeated records of the same state send nothing.
#include "platform/display/Stage.hpp"
#include "platform/events/InputRecord.hpp"

#include <memory>
#include <vector>

namespace platform {

class InputRouter {
public:
    /// The router keeps the stage alive. The stage must be owned by a shared_ptr.
    explicit InputRouter(std::shared_ptr<Stage> stage);

    void deliver(const InputRecord& record);

    /// Focused and not minimised, as the last window records said (true at start).
    [[nodiscard]] bool isActive() const { return _focused && !_minimised; }
    /// Where the pointer last was, in stage coordinates.
    [[nodiscard]] Point pointer() const { return _pointer; }
    [[nodiscard]] bool buttonDown() const { return _buttonDown; }
    /// The object the pointer is over (the stage when over nothing else), if still on the stage.
    [[nodiscard]] std::shared_ptr<DisplayObject> objectUnderPointer() const;

private:
    void onPointer(const PointerInput& input);
    void onKey(const KeyInput& input);
    void onText(const TextInput& input);
    void onWheel(const WheelInput& input);
    [[nodiscard]] std::shared_ptr<DisplayObject> keyTarget() const;
    void onWindow(const WindowInput& input);
    [[nodiscard]] std::shared_ptr<DisplayObject> targetAt(Point p) const;
    [[nodiscard]] bool onOurStage(const DisplayObject& object) const;
    void moveOver(const std::shared_ptr<DisplayObject>& now, bool shift);
    void send(DisplayObject& target, const char* type, bool bubbles, bool shift);

    std::shared_ptr<Stage> _stage;
    std::weak_ptr<DisplayObject> _over;
    std::vector<std::weak_ptr<DisplayObject>> _overChain; // _over and its ancestors, innermost first
    std::weak_ptr<DisplayObject> _pressed;
    Point _pointer;
    bool _buttonDown = false;
    bool _focused = true;
    bool _minimised = false;
};

} // namespace platform
