#pragma once
// What a host hands the runtime about the user: small records queued as they
// happen and delivered at the start of the next frame. The window host makes
// them from SDL events and the headless host from a test's calls, so both go
// down one path.
#include <string>
#include <variant>

namespace platform {

/// The pointer pressed, moved or released at a point in stage coordinates.
struct PointerInput {
    enum class Action { Down, Move, Up };
    Action action = Action::Move;
    double stageX = 0;
    double stageY = 0;
    bool shift = false;
};

/// A key pressed or released (codes of platform::Keyboard). `repeat` marks
/// the presses that the system's auto-repeat makes while the key is held.
struct KeyInput {
    bool down = true;
    unsigned keyCode = 0;
    unsigned charCode = 0;
    bool shift = false;
    bool repeat = false;
};

/// Text the user typed, in UTF-8, as the system's input method composed it
/// (so shifted and non-ASCII characters arrive as the keyboard layout has them).
/// It comes besides the key presses that made it.
struct TextInput {
    std::string text;
};

/// The wheel turned over a point in stage coordinates: `delta` notches, positive away from the user.
struct WheelInput {
    double stageX = 0;
    double stageY = 0;
    int delta = 0;
};

/// The application's window gaining or losing the focus, minimised or restored.
struct WindowInput {
    enum class Change { FocusGained, FocusLost, Minimised, Restored };
    Change change = Change::FocusGained;
};

using InputRecord = std::variant<PointerInput, KeyInput, TextInput, WheelInput, WindowInput>;

} // namespace platform
