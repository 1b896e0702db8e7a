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
};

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

}  // namespace

int key_from_keydown(int32_t sdl_keycode) {
    for (const KeyDownKey& entry : KEYDOWN_KEYS)
        if (entry.sdl == sdl_keycode) return entry.key;
    return NO_KEY;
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
