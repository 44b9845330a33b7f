/*
 * Translates SDL key symbols into the runtime's key codes and, separately, into character codes.
 * Both functions are plain lookups without state, and both use 0 for "none". The window host calls
 * the first for each key it passes on and drops the key when the answer is 0; it asks for the
 * character on a press alone.
 */
#include "platform/host/SdlKeys.hpp"

#include "platform/events/Keyboard.hpp"

namespace platform {

unsigned keyCodeForSdl(SDL_Keycode key)
{
    // Letters, digits and F1 to F12 are consecutive on both sides, so the distance from the first
    // one carries over: SDLK_c is 2 past SDLK_a and becomes Keyboard::A + 2.
    if (key >= SDLK_a && key <= SDLK_z) {
        return Keyboard::A + unsigned(key - SDLK_a);
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return Keyboard::NUMBER_0 + unsigned(key - SDLK_0);
    }
    if (key >= SDLK_F1 && key <= SDLK_F12) {
        return Keyboard::F1 + unsigned(key - SDLK_F1);
    }
    switch (key) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER: return Keyboard::ENTER;
    case SDLK_SPACE: return Keyboard::SPACE;
    case SDLK_ESCAPE: return Keyboard::ESCAPE;
    case SDLK_BACKSPACE: return Keyboard::BACKSPACE;
    case SDLK_TAB: return Keyboard::TAB;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return Keyboard::SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return Keyboard::CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return Keyboard::ALTERNATE;
    case SDLK_CAPSLOCK: return Keyboard::CAPS_LOCK;
    case SDLK_PAGEUP: return Keyboard::PAGE_UP;
    case SDLK_PAGEDOWN: return Keyboard::PAGE_DOWN;
    case SDLK_END: return Keyboard::END;
    case SDLK_HOME: return Keyboard::HOME;
    case SDLK_LEFT: return Keyboard::LEFT;
    case SDLK_UP: return Keyboard::UP;
    case SDLK_RIGHT: return Keyboard::RIGHT;
    case SDLK_DOWN: return Keyboard::DOWN;
    case SDLK_INSERT: return Keyboard::INSERT;
    case SDLK_DELETE: return Keyboard::DELETE;
    // The keypad digits are listed singly because SDL numbers its keypad 0 after 9, so an offset
    // from SDLK_KP_0 would not work.
    case SDLK_KP_0: return Keyboard::NUMPAD_0;
    case SDLK_KP_1: return Keyboard::NUMPAD_0 + 1;
    case SDLK_KP_2: return Keyboard::NUMPAD_0 + 2;
    case SDLK_KP_3: return Keyboard::NUMPAD_0 + 3;
    case SDLK_KP_4: return Keyboard::NUMPAD_0 + 4;
    case SDLK_KP_5: return Keyboard::NUMPAD_0 + 5;
    case SDLK_KP_6: return Keyboard::NUMPAD_0 + 6;
    case SDLK_KP_7: return Keyboard::NUMPAD_0 + 7;
    case SDLK_KP_8: return Keyboard::NUMPAD_0 + 8;
    case SDLK_KP_9: return Keyboard::NUMPAD_0 + 9;
    case SDLK_KP_MULTIPLY: return Keyboard::NUMPAD_MULTIPLY;
    case SDLK_KP_PLUS: return Keyboard::NUMPAD_ADD;
    case SDLK_KP_MINUS: return Keyboard::NUMPAD_SUBTRACT;
    case SDLK_KP_PERIOD: return Keyboard::NUMPAD_DECIMAL;
    case SDLK_KP_DIVIDE: return Keyboard::NUMPAD_DIVIDE;
    case SDLK_SEMICOLON: return Keyboard::SEMICOLON;
    case SDLK_EQUALS:
    case SDLK_KP_EQUALS: return Keyboard::EQUAL;
    case SDLK_COMMA: return Keyboard::COMMA;
    case SDLK_MINUS: return Keyboard::MINUS;
    case SDLK_PERIOD: return Keyboard::PERIOD;
    case SDLK_SLASH: return Keyboard::SLASH;
    case SDLK_BACKQUOTE: return Keyboard::BACKQUOTE;
    case SDLK_LEFTBRACKET: return Keyboard::LEFTBRACKET;
    case SDLK_BACKSLASH: return Keyboard::BACKSLASH;
    case SDLK_RIGHTBRACKET: return Keyboard::RIGHTBRACKET;
    case SDLK_QUOTE: return Keyboard::QUOTE;
    case SDLK_MENU:
    case SDLK_APPLICATION: return Keyboard::MENU;
    case SDLK_AC_BACK: return Keyboard::BACK;
    case SDLK_AC_SEARCH: return Keyboard::SEARCH;
    default: return 0;
    }
}

unsigned charCodeForSdl(SDL_Keycode key, bool shift)
{
    if (key >= SDLK_a && key <= SDLK_z) {
        // SDL names a letter key by its small letter whatever Shift does: SDLK_c is 99 and goes
        // out as it is, or with Shift as 2 + 65 = 67.
        return unsigned(shift ? key - SDLK_a + 'A' : key);
    }
    switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return 13;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    case SDLK_ESCAPE: return 27;
    case SDLK_DELETE: return 127;
    default: break;
    }
    // In this range SDL's key symbol is the ASCII character itself. Arrows, function keys and the
    // like have symbols far above 127 and fall through to 0.
    if (!shift && key >= 32 && key < 127) {
        return unsigned(key);
    }
    // A shifted digit or punctuation key ends here too, since its character depends on the
    // keyboard layout.
    return 0;
}

} // namespace platform
