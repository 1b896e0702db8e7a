#include "platform/sdl_input_map.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

struct KeyDownCase {
    const char* name;
    SDL_Keycode sdl;
    int key;  // NO_KEY: the press is left to the text input that follows (or to nothing)
};

// Printable keys must wait for text, or a shifted key (SDL's key-down names the
// unshifted one: ';' for ':', '7' for '&' on QWERTY) would arrive twice, once wrong.
TEST(SdlInputMap, KeyDownReportsOnlyKeysThatSendNoText) {
    const KeyDownCase cases[] = {
        {"F1", SDLK_F1, KEY_F1},
        {"F2", SDLK_F2, KEY_F2},
        {"F3", SDLK_F3, KEY_F3},
        {"F4", SDLK_F4, KEY_F4},
        {"F5", SDLK_F5, KEY_F5},
        {"Up", SDLK_UP, KEY_UP},
        {"Down", SDLK_DOWN, KEY_DOWN},
        {"Left", SDLK_LEFT, KEY_LEFT},
        {"Right", SDLK_RIGHT, KEY_RIGHT},
        {"Page Up", SDLK_PAGEUP, KEY_PGUP},
        {"Page Down", SDLK_PAGEDOWN, KEY_PGDN},
        {"Escape", SDLK_ESCAPE, KEY_ESC},
        {"Return", SDLK_RETURN, KEY_RETURN},
        {"keypad Enter", SDLK_KP_ENTER, KEY_RETURN},
        {"Backspace", SDLK_BACKSPACE, KEY_BACKSPACE},
        {"PrintScreen", SDLK_PRINTSCREEN, KEY_PRINT_SCREEN},
        {"letter a", SDLK_a, NO_KEY},
        {"semicolon (':' shifted)", SDLK_SEMICOLON, NO_KEY},
        {"seven ('&' shifted)", SDLK_7, NO_KEY},
        {"comma ('<' shifted)", SDLK_COMMA, NO_KEY},
        {"equals ('+' shifted)", SDLK_EQUALS, NO_KEY},
        {"period ('>' shifted)", SDLK_PERIOD, NO_KEY},
        {"space", SDLK_SPACE, NO_KEY},
        {"keypad 8", SDLK_KP_8, NO_KEY},
        {"keypad plus", SDLK_KP_PLUS, NO_KEY},
        {"left shift", SDLK_LSHIFT, NO_KEY},
        {"tab", SDLK_TAB, NO_KEY},
        {"F6", SDLK_F6, NO_KEY},
        {"unknown", SDLK_UNKNOWN, NO_KEY},
    };
    for (const KeyDownCase& c : cases) EXPECT_EQ(key_from_keydown(c.sdl), c.key) << c.name;
}

TEST(SdlInputMap, ModifiersAndButtons) {
    EXPECT_EQ(kbstat_from_sdl_mod(KMOD_NONE), 0);
    EXPECT_EQ(kbstat_from_sdl_mod(KMOD_LSHIFT), KBSTAT_LEFT_SHIFT);
    EXPECT_EQ(kbstat_from_sdl_mod(KMOD_RSHIFT | KMOD_RCTRL), KBSTAT_RIGHT_SHIFT | KBSTAT_CTRL);
    EXPECT_EQ(kbstat_from_sdl_mod(KMOD_LALT | KMOD_CAPS | KMOD_NUM),
              KBSTAT_ALT | KBSTAT_CAPS_LOCK | KBSTAT_NUM_LOCK);
    EXPECT_EQ(button_from_sdl(SDL_BUTTON_LEFT), BUTTON_LEFT);
    EXPECT_EQ(button_from_sdl(SDL_BUTTON_RIGHT), BUTTON_RIGHT);
    EXPECT_EQ(button_from_sdl(SDL_BUTTON_MIDDLE), BUTTON_MIDDLE);
    EXPECT_EQ(button_from_sdl(SDL_BUTTON_X1), 0);
}

}  // namespace
}  // namespace platform
