#pragma once
// Drives the real application on the headless host from a small script, one
// command a line; the capture tool and the end-to-end tests share it.
//
//   frames N                      step N frames
//   shot FILE.png                 capture the stage as it is now
//   down X Y | move X Y | up X Y  pointer in stage coordinates, delivered by the next frame
//   drag X1 Y1 X2 Y2 N            press, a frame, N moves along the line with a frame each,
//                                 release, a frame
//   key NAME | keyup NAME         A, 7, Enter, Space, Escape, Tab, Backspace, Left, Up,
//                                 Right, Down, PageUp, PageDown, Home, End, Insert, Delete,
//                                 F1 .. F12, - = , . / (or Minus, Equals, Comma, Period,
//                                 Slash), with "Shift+" in front for Shift
//   type TEXT                     TEXT typed into the field with the focus, delivered by the
//                                 next frame; TEXT is the rest of the line after one space,
//                                 spaces and all
//   seed N                        the random source from now on: a generator seeded with N
//   wait-for-state NAME [MAX]     step until the screen's stateName() is NAME (MAX 900)
//   # ...                         a comment; blank lines are skipped
//
// A whole script is parsed before any of it runs, so a typo at its end costs
// no frames. Every error is a ScriptError naming the line.
#include "platform/system/Services.hpp"

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {
class HeadlessHost;
}

namespace zozizav {

class VantorGame;

class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    [[nodiscard]] int line() const { return _line; }

private:
    int _line;
};

struct ScriptCommand {
    enum class Kind { Frames, Shot, Down, Move, Up, Drag, Key, KeyUp, Type, Seed, WaitForState };
    Kind kind = Kind::Frames;
    int line = 0;
    std::vector<double> numbers; ///< coordinates and frame counts, in the order written
    std::string text;            ///< the file of a shot, the text typed, the state waited for, the seed
    unsigned keyCode = 0;
    unsigned charCode = 0; ///< the character a key press types, if any
    bool shift = false;

    bool operator==(const ScriptCommand&) const = default;
};

class ScriptRunner {
public:
    static constexpr int DEFAULT_WAIT_FRAMES = 900;

    /// Parses a script; line numbers count from `firstLine`.
    [[nodiscard]] static std::vector<ScriptCommand> parse(const std::string& script, int firstLine = 1);

    /// `host` and `game` must outlive the runner; the runner must end before the host
    /// does, since a seed installs a random source over the host's.
    ScriptRunner(platform::HeadlessHost& host, VantorGame& game);
    ~ScriptRunner();
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    /// Parses, then runs; line numbers go on from the previous call's.
    void run(const std::string& script);
    void run(const std::vector<ScriptCommand>& commands);

    /// The current screen's stateName(), or "" before there is one.
    [[nodiscard]] std::string stateName() const;

    /// Called after every frame the runner steps (to follow the screens, say).
    std::function<void()> afterFrame;

private:
    void step(int frames);
    void execute(const ScriptCommand& command);

    platform::HeadlessHost& _host;
    VantorGame& _game;
    std::optional<platform::ServicesScope> _seeded;
    int _nextLine = 1;
};

} // namespace zozizav
