// What the browser's keyboard and mouse values mean to us: pure functions over
// the DOM's KeyboardEvent.key strings and MouseEvent.button numbers, so this
// header needs no emscripten and is tested on the desktop too.
//
// The key rule: KeyboardEvent.key is already layout-aware (it is the character
// the key types, `&` on AZERTY's 1 key, `<` beside its left Shift), so a key
// value of one character is that character's CP437 code, and the named keys of
// the table in web_input_map.cpp are the program's other keys. A character
// typed with Ctrl (but not AltGr, which some systems report as Ctrl+Alt) or
// with the Meta key is a browser shortcut, never a program key, and so is
// every key we have no code for: those stay the browser's.
#pragma once

#include <string_view>

namespace platform {

constexpr int WEB_NO_KEY = -1;

struct WebModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
};

// The key code of a key-down with this KeyboardEvent.key, or WEB_NO_KEY.
int key_from_dom(std::string_view key, const WebModifiers& mods);

// True for the keys the page keeps for itself: full screen (F11, Alt+Enter).
bool is_dom_full_screen_key(std::string_view key, const WebModifiers& mods);

// Our kbstat bits (KBSTAT_*) for the modifiers of an event.
int kbstat_from_dom(const WebModifiers& mods);

// Our BUTTON_* bit for a MouseEvent.button number (0 left, 1 middle, 2 right),
// or 0 for buttons we ignore.
int button_from_dom(int dom_button);

}  // namespace platform
