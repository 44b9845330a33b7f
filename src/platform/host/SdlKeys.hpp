#pragma once
// SDL's keys in the runtime's key codes (platform::Keyboard).
#include <SDL_keycode.h>

namespace platform {

/// The key code of an SDL key, 0 for a key the runtime has no code for. The
/// keyboard's context-menu key counts as the device's Menu key.
[[nodiscard]] unsigned keyCodeForSdl(SDL_Keycode key);

/// The character a key types without a keyboard layout to ask: letters (in
/// capitals with Shift), and unshifted digits, space and punctuation as SDL
/// names them; Enter 13, Backspace 8, Tab 9, Escape 27, Delete 127; else 0.
[[nodiscard]] unsigned charCodeForSdl(SDL_Keycode key, bool shift);

} // namespace platform
