#pragma once
// Key codes in the display-list convention (a letter is its capital's ASCII
// code, F1 is 112, "=" is 187), as keyDown and keyUp carry them.
//
// The device keys Menu, Back and Search have codes of their own, well above
// every keyboard key's, so that no keyboard key can be taken for one.
namespace platform {

struct Keyboard {
    static constexpr unsigned BACKSPACE = 8;
    static constexpr unsigned TAB = 9;
    static constexpr unsigned ENTER = 13;
    static constexpr unsigned SHIFT = 16;
    static constexpr unsigned CONTROL = 17;
    static constexpr unsigned ALTERNATE = 18;
    static constexpr unsigned CAPS_LOCK = 20;
    static constexpr unsigned ESCAPE = 27;
    static constexpr unsigned SPACE = 32;
    static constexpr unsigned PAGE_UP = 33;
    static constexpr unsigned PAGE_DOWN = 34;
    static constexpr unsigned END = 35;
    static constexpr unsigned HOME = 36;
    static constexpr unsigned LEFT = 37;
    static constexpr unsigned UP = 38;
    static constexpr unsigned RIGHT = 39;
    static constexpr unsigned DOWN = 40;
    static constexpr unsigned INSERT = 45;
    static constexpr unsigned DELETE = 46;
    static constexpr unsigned NUMBER_0 = 48; ///< NUMBER_0 + n for the digit n
    static constexpr unsigned A = 65;        ///< A + n for the n-th letter
    static constexpr unsigned D = 68;
    static constexpr unsigned P = 80;
    static constexpr unsigned S = 83;
    static constexpr unsigned W = 87;
    static constexpr unsigned Z = 90;
    static constexpr unsigned NUMPAD_0 = 96; ///< NUMPAD_0 + n for the keypad's digit n
    static constexpr unsigned NUMPAD_MULTIPLY = 106;
    static constexpr unsigned NUMPAD_ADD = 107;
    static constexpr unsigned NUMPAD_SUBTRACT = 109;
    static constexpr unsigned NUMPAD_DECIMAL = 110;
    static constexpr unsigned NUMPAD_DIVIDE = 111;
    static constexpr unsigned F1 = 112; ///< F1 + n - 1 for Fn, up to F12 (123)
    static constexpr unsigned F12 = 123;
    static constexpr unsigned SEMICOLON = 186;
    static constexpr unsigned EQUAL = 187;
    static constexpr unsigned COMMA = 188;
    static constexpr unsigned MINUS = 189;
    static constexpr unsigned PERIOD = 190;
    static constexpr unsigned SLASH = 191;
    static constexpr unsigned BACKQUOTE = 192;
    static constexpr unsigned LEFTBRACKET = 219;
    static constexpr unsigned BACKSLASH = 220;
    static constexpr unsigned RIGHTBRACKET = 221;
    static constexpr unsigned QUOTE = 222;

    static constexpr unsigned MENU = 0x01000001;
    static constexpr unsigned BACK = 0x01000002;
    static constexpr unsigned SEARCH = 0x01000003;

    [[nodiscard]] static constexpr unsigned letter(char capital) { return unsigned(capital - 'A') + A; }
};

} // namespace platform
