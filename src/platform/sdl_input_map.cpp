#include "platform/sdl_input_map.h"

#include <SDL.h>

#include "platform/platform.h"

namespace platform {

namespace {

struct KeyDownKey {
    SDL_Keycode sdl;
    int key;
};
// Keys that send no text: the only key-downs reported as presses.
constexpr KeyDownKey KEYDOWN_KEYS[] = {
    {SDLK_F1, KEY_F1},
    {SDLK_F2, KEY_F2},
    {SDLK_F3, KEY_F3},
    {SDLK_F4, KEY_F4},
    {SDLK_F5, KEY_F5},
    {SDLK_UP, KEY_UP},
    {SDLK_DOWN, KEY_DOWN},
    {SDLK_LEFT, KEY_LEFT},
    {SDLK_RIGHT, KEY_RIGHT},
    {SDLK_PAGEUP, KEY_PGUP},
    {SDLK_PAGEDOWN, KEY_PGDN},
    {SDLK_ESCAPE, KEY_ESC},
    {SDLK_RETURN, KEY_RETURN},
    {SDLK_KP_ENTER, KEY_RETURN},
    {SDLK_BACKSPACE, KEY_BACKSPACE},
    {SDLK_PRINTSCREEN, KEY_PRINT_SCREEN},
    // Desktops take PrintScreen for their own screenshot tools; F8 they leave
    // alone, browsers do not use it and no command of the program has it.
    {SDLK_F8, KEY_PRINT_SCREEN},
    // Recording: F9, which desktops and browsers leave alone too.
    {SDLK_F9, KEY_RECORD},
};

// The keypad's digit keys when they do not type digits: the key printed under
// the digit, or NO_KEY where the program has no such key (Home, End, Insert,
// Delete, the middle key 5).
constexpr KeyDownKey KEYPAD_NAVIGATION_KEYS[] = {
    {SDLK_KP_8, KEY_UP},   {SDLK_KP_2, KEY_DOWN}, {SDLK_KP_4, KEY_LEFT},    {SDLK_KP_6, KEY_RIGHT},
    {SDLK_KP_9, KEY_PGUP}, {SDLK_KP_3, KEY_PGDN}, {SDLK_KP_7, NO_KEY},      {SDLK_KP_1, NO_KEY},
    {SDLK_KP_5, NO_KEY},   {SDLK_KP_0, NO_KEY},   {SDLK_KP_PERIOD, NO_KEY},
};

const KeyDownKey* find_keypad_navigation_key(SDL_Keycode sdl) {
    for (const KeyDownKey& entry : KEYPAD_NAVIGATION_KEYS)
        if (entry.sdl == sdl) return &entry;
    return nullptr;
}

// As X types them: digits with NumLock on, the other keys with NumLock off or
// while Shift is held.
bool keypad_types_digits(uint16_t sdl_mod) { return (sdl_mod & KMOD_NUM) && !(sdl_mod & KMOD_SHIFT); }

struct ModBit {
    uint16_t sdl;
    int bit;
};
constexpr ModBit MOD_BITS[] = {
    {KMOD_RSHIFT, KBSTAT_RIGHT_SHIFT}, {KMOD_LSHIFT, KBSTAT_LEFT_SHIFT},
    {KMOD_CTRL, KBSTAT_CTRL},          {KMOD_ALT, KBSTAT_ALT},
    {KMOD_NUM, KBSTAT_NUM_LOCK},       {KMOD_CAPS, KBSTAT_CAPS_LOCK},
};

struct ButtonBit {
    uint8_t sdl;
    int bit;
};
constexpr ButtonBit BUTTON_BITS[] = {
    {SDL_BUTTON_LEFT, BUTTON_LEFT},
    {SDL_BUTTON_RIGHT, BUTTON_RIGHT},
    {SDL_BUTTON_MIDDLE, BUTTON_MIDDLE},
};

// Ctrl+S without Alt (AltGr is Ctrl+Alt on some desktops, and types letters).
// SDL sends no text for it (a control character), so no text is dropped after it.
bool is_save_scene(int32_t sdl_keycode, uint16_t sdl_mod) {
    return sdl_keycode == SDLK_s && (sdl_mod & KMOD_CTRL) && !(sdl_mod & KMOD_ALT);
}

}  // namespace

int key_from_keydown(int32_t sdl_keycode, uint16_t sdl_mod) {
    if (is_save_scene(sdl_keycode, sdl_mod)) return KEY_SAVE_SCENE;
    if (const KeyDownKey* keypad = find_keypad_navigation_key(sdl_keycode))
        return keypad_types_digits(sdl_mod) ? NO_KEY : keypad->key;
    for (const KeyDownKey& entry : KEYDOWN_KEYS)
        if (entry.sdl == sdl_keycode) return entry.key;
    return NO_KEY;
}

bool keydown_drops_text(int32_t sdl_keycode, uint16_t sdl_mod) {
    return find_keypad_navigation_key(sdl_keycode) != nullptr && !keypad_types_digits(sdl_mod);
}

int kbstat_from_sdl_mod(uint16_t sdl_mod) {
    int kbstat = 0;
    for (const ModBit& entry : MOD_BITS)
        if (sdl_mod & entry.sdl) kbstat |= entry.bit;
    return kbstat;
}

int button_from_sdl(uint8_t sdl_button) {
    for (const ButtonBit& entry : BUTTON_BITS)
        if (entry.sdl == sdl_button) return entry.bit;
    return 0;
}

}  // namespace platform
