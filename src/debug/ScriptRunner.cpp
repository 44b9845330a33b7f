/*
 * Plays a text script against the game on a headless host: it runs frames, sends pointer and key
 * input, writes pictures and waits for states. A text is first parsed whole, each line split into
 * words and checked by the rules for its command, so a bad line throws a ScriptError before any
 * command of that text runs. The commands are then executed in order, each reading the numbers,
 * text or key codes its parser case stored. Frames are asked for in step alone, which frames, drag
 * and wait-for-state use; other input is just handed to the host.
 */
#include "debug/ScriptRunner.hpp"

#include "platform/events/Keyboard.hpp"
#include "platform/host/HeadlessHost.hpp"
#include "platform/media/ImageLoader.hpp"
#include "sound/SoundOutput.hpp"
#include "vantorgame/VantorGame.hpp"
#include "vantorgame/BasicState.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>

namespace zozizav {
namespace {

using Kind = ScriptCommand::Kind;

// More frames than anyone waits for, and few enough that a count never overflows.
constexpr double MAX_FRAMES = 1e6;

// Ties the first word of a line to its command kind; usage is quoted in the error for a malformed
// line.
struct Grammar {
    const char* name;
    Kind kind;
    const char* usage;
};

constexpr Grammar GRAMMAR[] = {
    {"frames", Kind::Frames, "frames N"},
    {"shot", Kind::Shot, "shot FILE.png"},
    {"down", Kind::Down, "down X Y"},
    {"move", Kind::Move, "move X Y"},
    {"up", Kind::Up, "up X Y"},
    {"drag", Kind::Drag, "drag X1 Y1 X2 Y2 N"},
    {"key", Kind::Key, "key NAME"},
    {"keyup", Kind::KeyUp, "keyup NAME"},
    {"type", Kind::Type, "type TEXT"},
    {"seed", Kind::Seed, "seed N"},
    {"wait-for-state", Kind::WaitForState, "wait-for-state NAME [MAX_FRAMES]"},
};

std::string lowered(std::string text)
{
    // The character goes in as unsigned because tolower is undefined for negative values, which
    // bytes above 127 could give.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The whole word must be a finite number: "12px" is refused because characters are left over, and
// "inf" or "nan" because they parse but are not finite.
std::optional<double> number(const std::string& word)
{
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// A whole number from minimum to MAX_FRAMES, so the later casts to int are exact. "1e3" passes as
// 1000; "2.5" does not.
std::optional<double> count(const std::string& word, double minimum)
{
    const auto value = number(word);
    if (!value || *value != std::floor(*value) || *value < minimum || *value > MAX_FRAMES) {
        return std::nullopt;
    }
    return value;
}

struct Key {
    unsigned code = 0;
    // 0 means that the key types no character.
    unsigned charCode = 0;
};

std::optional<Key> namedKey(const std::string& name, bool shift)
{
    using platform::Keyboard;
    if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0]))) {
        const char capital = char(std::toupper(static_cast<unsigned char>(name[0])));
        // The case of the name does not matter, only the shift flag: "a" and "A" both give
        // character 97 without Shift and 65 with it.
        return Key{Keyboard::letter(capital), unsigned(shift ? capital : std::tolower(capital))};
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') {
        const unsigned digit = unsigned(name[0] - '0');
        // Without Shift, "7" carries character 55; with it the character depends on the keyboard
        // layout, so none is given.
        return Key{Keyboard::NUMBER_0 + digit, shift ? 0 : unsigned(name[0])};
    }
    const std::string key = lowered(name);
    if (key.size() >= 2 && key[0] == 'f') {
        // "f5" becomes F1 + 4. "f13" fails the range test, falls through to the table and ends as
        // an unknown key.
        if (const auto n = count(key.substr(1), 1); n && *n <= 12) {
            return Key{Keyboard::F1 + unsigned(*n) - 1, 0};
        }
    }
    struct Named {
        const char* name;
        unsigned code;
        unsigned charCode;
    };
    static constexpr Named NAMED[] = {
        {"enter", Keyboard::ENTER, 13},     {"space", Keyboard::SPACE, 32},   {"escape", Keyboard::ESCAPE, 27},
        {"tab", Keyboard::TAB, 9},          {"backspace", Keyboard::BACKSPACE, 8},
        {"left", Keyboard::LEFT, 0},        {"up", Keyboard::UP, 0},          {"right", Keyboard::RIGHT, 0},
        {"down", Keyboard::DOWN, 0},
        {"pageup", Keyboard::PAGE_UP, 0},   {"pagedown", Keyboard::PAGE_DOWN, 0},
        {"home", Keyboard::HOME, 0},        {"end", Keyboard::END, 0},
        {"insert", Keyboard::INSERT, 0},    {"delete", Keyboard::DELETE, 127},
        {"-", Keyboard::MINUS, '-'},        {"minus", Keyboard::MINUS, '-'},
        {"=", Keyboard::EQUAL, '='},        {"equals", Keyboard::EQUAL, '='},
        {",", Keyboard::COMMA, ','},        {"comma", Keyboard::COMMA, ','},
        {".", Keyboard::PERIOD, '.'},       {"period", Keyboard::PERIOD, '.'},
        {"/", Keyboard::SLASH, '/'},        {"slash", Keyboard::SLASH, '/'},
    };
    for (const auto& named : NAMED) {
        if (key == named.name) {
            // With Shift, space and punctuation type nothing the window host could
            // know without the keyboard layout.
            const bool printable = named.charCode >= 32 && named.charCode < 127;
            // Shift+Space gives 0, while Shift+Enter keeps 13 and Shift+Delete keeps 127, as
            // neither counts as printable.
            return Key{named.code, shift && printable ? 0 : named.charCode};
        }
    }
    return std::nullopt;
}

// Needs at least one word, which parse ensures by skipping blank lines. The words serve the
// checks; the untouched text is kept for the type command, where spacing matters.
ScriptCommand parseLine(const std::vector<std::string>& words, const std::string& text, int line)
{
    const Grammar* grammar = nullptr;
    for (const auto& entry : GRAMMAR) {
        if (words[0] == entry.name) {
            grammar = &entry;
        }
    }
    if (!grammar) {
        throw ScriptError(line, "unknown command \"" + words[0] + "\"");
    }
    // Builds the error and returns it, so that the throw stands at the place that found the fault.
    const auto wrong = [&](const std::string& why) {
        return ScriptError(line, why + " (usage: " + grammar->usage + ")");
    };
    const std::size_t arguments = words.size() - 1;
    ScriptCommand command;
    command.kind = grammar->kind;
    command.line = line;
    const auto expect = [&](std::size_t n) {
        if (arguments != n) {
            throw wrong("expected " + std::to_string(n) + " argument" + (n == 1 ? "" : "s") + ", got " +
                        std::to_string(arguments));
        }
    };
    // Reads words 1 to n without a bounds check, so expect has to run first.
    const auto coordinates = [&](std::size_t n) {
        for (std::size_t i = 1; i <= n; ++i) {
            const auto value = number(words[i]);
            if (!value) {
                throw wrong("\"" + words[i] + "\" is not a number");
            }
            command.numbers.push_back(*value);
        }
    };
    const auto frames = [&](const std::string& word, double minimum) {
        const auto value = count(word, minimum);
        if (!value) {
            throw wrong("\"" + word + "\" is not a frame count from " + std::to_string(int(minimum)));
        }
        command.numbers.push_back(*value);
    };

    switch (command.kind) {
    case Kind::Frames:
        expect(1);
        frames(words[1], 0);
        break;
    case Kind::Shot:
        expect(1);
        command.text = words[1];
        break;
    case Kind::Down:
    case Kind::Move:
    case Kind::Up:
        expect(2);
        coordinates(2);
        break;
    case Kind::Drag:
        expect(5);
        coordinates(4);
        // At least one move, because execute divides by this count.
        frames(words[5], 1);
        break;
    case Kind::Key:
    case Kind::KeyUp: {
        expect(1);
        std::string name = words[1];
        // Searching backwards from position 0 is a prefix test. The prefix is six characters long
        // in either case, so "Shift+a" leaves "a" with the shift flag set.
        if (lowered(name).rfind("shift+", 0) == 0) {
            command.shift = true;
            name = name.substr(6);
        }
        const auto key = namedKey(name, command.shift);
        if (!key) {
            throw wrong("unknown key \"" + words[1] + "\"");
        }
        command.keyCode = key->code;
        // A release carries no character; that belongs to the press.
        command.charCode = command.kind == Kind::Key ? key->charCode : 0;
        break;
    }
    case Kind::Type: {
        // The words lose the spacing: the text is cut from the line itself.
        const std::size_t word = text.find(words[0]);
        // Everything after the command word, a carriage return from a Windows line ending taken
        // off. Just one separator is then dropped, so two spaces before "hi" type " hi" with its
        // leading space.
        std::string typed = text.substr(word + words[0].size());
        if (!typed.empty() && typed.back() == '\r') {
            typed.pop_back();
        }
        if (!typed.empty()) {
            typed.erase(0, 1);
        }
        if (typed.empty()) {
            throw wrong("nothing to type");
        }
        command.text = typed;
        break;
    }
    case Kind::Seed: {
        expect(1);
        std::uint64_t seed = 0;
        const auto& word = words[1];
        // Reading into an unsigned 64-bit value refuses a minus sign, a fraction and any number
        // too large to fit.
        const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), seed);
        if (error != std::errc() || end != word.data() + word.size()) {
            throw wrong("\"" + word + "\" is not a seed (a whole number from 0)");
        }
        command.text = word; // exact, where a double would round a large seed
        break;
    }
    case Kind::WaitForState:
        if (arguments < 1 || arguments > 2) {
            throw wrong("expected 1 or 2 arguments, got " + std::to_string(arguments));
        }
        command.text = words[1];
        // The default is turned into text so that it passes through the same check and storage as
        // a written count.
        frames(arguments == 2 ? words[2] : std::to_string(ScriptRunner::DEFAULT_WAIT_FRAMES), 1);
        break;
    }
    return command;
}

} // namespace

ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error("line " + std::to_string(line) + ": " + message), _line(line)
{
}

std::vector<ScriptCommand> ScriptRunner::parse(const std::string& script, int firstLine)
{
    std::vector<ScriptCommand> commands;
    std::istringstream lines(script);
    std::string text;
    // Blank and comment lines are skipped but still counted, so the numbers in errors match the
    // script.
    for (int line = firstLine; std::getline(lines, text); ++line) {
        std::istringstream split(text);
        std::vector<std::string> words;
        for (std::string word; split >> word;) {
            words.push_back(word);
        }
        if (words.empty() || words[0][0] == '#') {
            continue;
        }
        commands.push_back(parseLine(words, text, line));
    }
    return commands;
}

ScriptRunner::ScriptRunner(platform::HeadlessHost& host, VantorGame& game) : _host(host), _game(game) {}

ScriptRunner::~ScriptRunner() = default;

// Empty when the game has no state, which wait-for-state reports as "none".
std::string ScriptRunner::stateName() const
{
    const auto state = _game.getState();
    return state ? state->stateName() : "";
}

void ScriptRunner::run(const std::string& script)
{
    const auto commands = parse(script, _nextLine);
    // As getline counts them: a last line needs no newline of its own.
    const bool unended = !script.empty() && script.back() != '\n';
    // Moves on after a successful parse and before execution, so a later text is numbered
    // correctly even if a command here fails. Two lines without a final newline hold one newline,
    // plus 1 for the unended line, making 2.
    _nextLine += int(std::count(script.begin(), script.end(), '\n')) + (unended ? 1 : 0);
    run(commands);
}

void ScriptRunner::run(const std::vector<ScriptCommand>& commands)
{
    for (const auto& command : commands) {
        execute(command);
    }
}

// Both waits come before each frame, so what was loading is finished when the host runs it.
// afterFrame is optional and called once per frame.
void ScriptRunner::step(int frames)
{
    for (int i = 0; i < frames; ++i) {
        // Pictures and sounds load on workers, and a sound's end moves the game on (a
        // tutorial line, the end tune): waiting for both makes every run the same.
        platform::ImageLoader::shared().waitIdle();
        if (const auto output = SoundOutput::installedIfAny()) {
            output->loader().waitIdle();
        }
        _host.step();
        if (afterFrame) {
            afterFrame();
        }
    }
}

void ScriptRunner::execute(const ScriptCommand& command)
{
    // The checked at() calls throw for a command built by hand with too few numbers; parsed
    // commands have the count their kind needs.
    const auto& n = command.numbers;
    switch (command.kind) {
    case Kind::Frames:
        step(int(n.at(0)));
        break;
    case Kind::Shot:
        if (!_host.capture(command.text)) {
            throw ScriptError(command.line, "cannot write \"" + command.text + "\"");
        }
        break;
    case Kind::Down:
        _host.pointerDown(n.at(0), n.at(1));
        break;
    case Kind::Move:
        _host.pointerMove(n.at(0), n.at(1));
        break;
    case Kind::Up:
        _host.pointerUp(n.at(0), n.at(1));
        break;
    case Kind::Drag: {
        const int moves = int(n.at(4));
        _host.pointerDown(n.at(0), n.at(1));
        step(1);
        // The press and the release get a frame each besides one per move, so N moves take N + 2
        // frames. From x 0 to 100 in 4 moves the pointer visits 25, 50, 75 and 100, ending exactly
        // on the target.
        for (int i = 1; i <= moves; ++i) {
            const double along = double(i) / moves;
            _host.pointerMove(n[0] + (n[2] - n[0]) * along, n[1] + (n[3] - n[1]) * along);
            step(1);
        }
        _host.pointerUp(n[2], n[3]);
        step(1);
        break;
    }
    case Kind::Key:
        // Sends the press alone; the release is a keyup command of its own.
        _host.keyDown(command.keyCode, command.shift, false, command.charCode);
        break;
    case Kind::KeyUp:
        _host.keyUp(command.keyCode, command.shift);
        break;
    case Kind::Type:
        _host.typeText(command.text);
        break;
    case Kind::Seed: {
        std::uint64_t seed = 0;
        // The result is not checked here because the parser has already accepted this text as a
        // seed.
        std::from_chars(command.text.data(), command.text.data() + command.text.size(), seed);
        _seeded.reset(); // the host's source back in force before the new one goes over it
        _seeded.emplace(platform::Services{nullptr, std::make_shared<platform::DefaultRandom>(seed), nullptr});
        break;
    }
    case Kind::WaitForState: {
        const int maxFrames = int(n.at(0));
        // The state is tested before each step, so a screen that is already there costs no frames.
        for (int i = 0; i < maxFrames && stateName() != command.text; ++i) {
            step(1);
        }
        // Tested once more because the last permitted frame may have brought the state.
        if (stateName() != command.text) {
            const auto now = stateName();
            throw ScriptError(command.line, "waited " + std::to_string(maxFrames) + " frames for " + command.text +
                                                ", the screen is still " + (now.empty() ? "none" : now));
        }
        break;
    }
    }
}

} // namespace zozizav
