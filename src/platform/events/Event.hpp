#pragma once
// Events in the display-list convention: string types, a target, the object
// currently handling it, and bubbling that can be stopped.
#include <string>

namespace platform {

class EventDispatcher;

class Event {
public:
    static constexpr const char* ENTER_FRAME = "enterFrame";
    static constexpr const char* ADDED = "added";
    static constexpr const char* REMOVED = "removed";
    static constexpr const char* ADDED_TO_STAGE = "addedToStage";
    static constexpr const char* REMOVED_FROM_STAGE = "removedFromStage";
    static constexpr const char* ACTIVATE = "activate";
    static constexpr const char* DEACTIVATE = "deactivate";
    static constexpr const char* COMPLETE = "complete";
    static constexpr const char* CHANGE = "change";
    static constexpr const char* RESIZE = "resize";
    static constexpr const char* FULLSCREEN = "fullScreen";

    enum class Phase { None, Capturing, AtTarget, Bubbling };

    explicit Event(std::string type, bool bubbles = false) : _type(std::move(type)), _bubbles(bubbles) {}
    virtual ~Event() = default;
    Event(const Event&) = default;
    Event& operator=(const Event&) = default;

    [[nodiscard]] const std::string& type() const { return _type; }
    [[nodiscard]] bool bubbles() const { return _bubbles; }
    [[nodiscard]] EventDispatcher* target() const { return _target; }
    [[nodiscard]] EventDispatcher* currentTarget() const { return _currentTarget; }
    [[nodiscard]] Phase eventPhase() const { return _phase; }

    /// The target as a given class, or null.
    template <class T> [[nodiscard]] T* targetAs() const { return dynamic_cast<T*>(_target); }
    template <class T> [[nodiscard]] T* currentTargetAs() const { return dynamic_cast<T*>(_currentTarget); }

    /// No further objects on the bubbling path receive the event.
    void stopPropagation() { _stopped = true; }
    /// Not even the remaining listeners of the current object.
    void stopImmediatePropagation() { _stopped = _stoppedImmediate = true; }
    [[nodiscard]] bool isPropagationStopped() const { return _stopped; }
    [[nodiscard]] bool isImmediatePropagationStopped() const { return _stoppedImmediate; }

private:
    friend class EventDispatcher;
    friend class DisplayObject;
    std::string _type;
    bool _bubbles;
    bool _stopped = false;
    bool _stoppedImmediate = false;
    Phase _phase = Phase::None;
    EventDispatcher* _target = nullptr;
    EventDispatcher* _currentTarget = nullptr;
};

class MouseEvent : public Event {
public:
    static constexpr const char* MOUSE_DOWN = "mouseDown";
    static constexpr const char* MOUSE_UP = "mouseUp";
    static constexpr const char* MOUSE_MOVE = "mouseMove";
    static constexpr const char* CLICK = "click";
    static constexpr const char* MOUSE_OVER = "mouseOver";
    static constexpr const char* MOUSE_OUT = "mouseOut";
    static constexpr const char* ROLL_OVER = "rollOver";
    static constexpr const char* ROLL_OUT = "rollOut";
    /// Goes to the object under the pointer and bubbles; `delta` says how far.
    static constexpr const char* MOUSE_WHEEL = "mouseWheel";

    MouseEvent(std::string type, bool bubbles, double atStageX, double atStageY)
        : Event(std::move(type), bubbles), stageX(atStageX), stageY(atStageY)
    {
    }

    double stageX;
    double stageY;
    /// Position in the current target's coordinates, set as the event reaches each object.
    double localX = 0;
    double localY = 0;
    bool shiftKey = false;
    bool buttonDown = false;
    /// Wheel notches, positive away from the user (mouseWheel only).
    int delta = 0;
};

class KeyboardEvent : public Event {
public:
    static constexpr const char* KEY_DOWN = "keyDown";
    static constexpr const char* KEY_UP = "keyUp";

    KeyboardEvent(std::string type, unsigned code, bool shift = false, bool isRepeat = false)
        : Event(std::move(type), true), keyCode(code), shiftKey(shift), repeat(isRepeat)
    {
    }

    unsigned keyCode;
    unsigned charCode = 0;
    bool shiftKey;
    bool repeat;
};

/// Typed text, sent to the keyboard focus (or the stage) and bubbling, after
/// the key presses that typed it.
class TextEvent : public Event {
public:
    static constexpr const char* TEXT_INPUT = "textInput";

    TextEvent(std::string type, std::string typed) : Event(std::move(type), true), text(std::move(typed)) {}

    std::string text; ///< UTF-8
};

} // namespace platform
