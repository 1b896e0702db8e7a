#include "platform/web_input_map.h"

#include "platform/cp437_keys.h"
#include "platform/platform.h"

namespace platform {

namespace {

struct NamedKey {
    std::string_view dom;
    int key;
};
// The program's keys that type no character. F8 is a second PrintScreen, for
// keyboards without one (and systems that take it for themselves).
constexpr NamedKey NAMED_KEYS[] = {
    {"F1", KEY_F1},
    {"F2", KEY_F2},
    {"F3", KEY_F3},
    {"F4", KEY_F4},
    {"F5", KEY_F5},
    {"ArrowUp", KEY_UP},
    {"ArrowDown", KEY_DOWN},
    {"ArrowLeft", KEY_LEFT},
    {"ArrowRight", KEY_RIGHT},
    {"PageUp", KEY_PGUP},
    {"PageDown", KEY_PGDN},
    {"Escape", KEY_ESC},
    {"Enter", KEY_RETURN},
    {"Backspace", KEY_BACKSPACE},
    {"PrintScreen", KEY_PRINT_SCREEN},
    {"F8", KEY_PRINT_SCREEN},
    {"F9", KEY_RECORD},
};

struct ButtonBit {
    int dom;
    int bit;
};
constexpr ButtonBit BUTTON_BITS[] = {
    {0, BUTTON_LEFT},
    {1, BUTTON_MIDDLE},
    {2, BUTTON_RIGHT},
};

}  // namespace

int key_from_dom(std::string_view key, const WebModifiers& mods) {
    if (is_dom_full_screen_key(key, mods)) return WEB_NO_KEY;
    for (const NamedKey& entry : NAMED_KEYS)
        if (entry.dom == key) return entry.key;
    if (key.empty()) return WEB_NO_KEY;
    std::size_t used = 0;
    const int code = cp437_from_utf8_char(key, used);
    if (used != key.size()) return WEB_NO_KEY;  // a name ("Tab", "Dead", "Home"), not a character
    // Ctrl+S saves the scene (the program's, not the browser's "save page").
    if (mods.ctrl && !mods.alt && !mods.meta && (key == "s" || key == "S")) return KEY_SAVE_SCENE;
    if (mods.meta || (mods.ctrl && !mods.alt)) return WEB_NO_KEY;
    return code < 0 ? WEB_NO_KEY : code;
}

bool is_dom_full_screen_key(std::string_view key, const WebModifiers& mods) {
    return key == "F11" || (key == "Enter" && mods.alt);
}

int kbstat_from_dom(const WebModifiers& mods) {
    int kbstat = 0;
    // The flag does not tell which Shift is down, so either one sets the left bit.
    if (mods.shift) kbstat |= KBSTAT_LEFT_SHIFT;
    if (mods.ctrl) kbstat |= KBSTAT_CTRL;
    if (mods.alt) kbstat |= KBSTAT_ALT;
    return kbstat;
}

int button_from_dom(int dom_button) {
    for (const ButtonBit& entry : BUTTON_BITS)
        if (entry.dom == dom_button) return entry.bit;
    // Unambiguous, since DOM button 0 has already returned BUTTON_LEFT.
    return 0;
}

}  // namespace platform
