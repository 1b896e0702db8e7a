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
        {"F8, the screenshot key desktops leave alone", SDLK_F8, KEY_PRINT_SCREEN},
        {"F9, the recording key", SDLK_F9, KEY_RECORD},
        {"letter a", SDLK_a, NO_KEY},
        {"semicolon (':' shifted)", SDLK_SEMICOLON, NO_KEY},
        {"seven ('&' shifted)", SDLK_7, NO_KEY},
        {"comma ('<' shifted)", SDLK_COMMA, NO_KEY},
        {"equals ('+' shifted)", SDLK_EQUALS, NO_KEY},
        {"period ('>' shifted)", SDLK_PERIOD, NO_KEY},
        {"space", SDLK_SPACE, NO_KEY},
        {"left shift", SDLK_LSHIFT, NO_KEY},
        {"tab", SDLK_TAB, NO_KEY},
        {"F6", SDLK_F6, NO_KEY},
        {"unknown", SDLK_UNKNOWN, NO_KEY},
    };
    for (const KeyDownCase& c : cases) {
        EXPECT_EQ(key_from_keydown(c.sdl, KMOD_NONE), c.key) << c.name;
        EXPECT_EQ(key_from_keydown(c.sdl, KMOD_NUM), c.key) << c.name << " with NumLock";
        EXPECT_FALSE(keydown_drops_text(c.sdl, KMOD_NONE)) << c.name;
    }
}

struct KeypadCase {
    const char* name;
    SDL_Keycode sdl;
    int key_num_lock_off;   // also with NumLock on and Shift held, as X types it
    int key_num_lock_on;    // NO_KEY: the digit or sign comes as text input
    bool text_dropped_off;  // the text after it is dropped with NumLock off
};

// With NumLock off keypad 8 must raise the speed, not select wave 8, and keypad 3
// move the help text, not select wave 3: the key-down acts and its text is dropped.
// The signs and Enter never drop theirs, so '+' and the rest still come as text.
TEST(SdlInputMap, KeypadWithAndWithoutNumLock) {
    const KeypadCase cases[] = {
        {"keypad 8", SDLK_KP_8, KEY_UP, NO_KEY, true},
        {"keypad 2", SDLK_KP_2, KEY_DOWN, NO_KEY, true},
        {"keypad 4", SDLK_KP_4, KEY_LEFT, NO_KEY, true},
        {"keypad 6", SDLK_KP_6, KEY_RIGHT, NO_KEY, true},
        {"keypad 9", SDLK_KP_9, KEY_PGUP, NO_KEY, true},
        {"keypad 3", SDLK_KP_3, KEY_PGDN, NO_KEY, true},
        {"keypad 7 (Home)", SDLK_KP_7, NO_KEY, NO_KEY, true},
        {"keypad 1 (End)", SDLK_KP_1, NO_KEY, NO_KEY, true},
        {"keypad 5", SDLK_KP_5, NO_KEY, NO_KEY, true},
        {"keypad 0 (Insert)", SDLK_KP_0, NO_KEY, NO_KEY, true},
        {"keypad period (Delete)", SDLK_KP_PERIOD, NO_KEY, NO_KEY, true},
        {"keypad plus", SDLK_KP_PLUS, NO_KEY, NO_KEY, false},
        {"keypad minus", SDLK_KP_MINUS, NO_KEY, NO_KEY, false},
        {"keypad times", SDLK_KP_MULTIPLY, NO_KEY, NO_KEY, false},
        {"keypad divide", SDLK_KP_DIVIDE, NO_KEY, NO_KEY, false},
        {"keypad Enter", SDLK_KP_ENTER, KEY_RETURN, KEY_RETURN, false},
    };
    const uint16_t caps = KMOD_CAPS;  // a lock that has no say on the keypad
    for (const KeypadCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint16_t off :
             {uint16_t{KMOD_NONE}, caps, uint16_t{KMOD_NUM | KMOD_LSHIFT}, uint16_t{KMOD_RSHIFT}}) {
            EXPECT_EQ(key_from_keydown(c.sdl, off), c.key_num_lock_off) << "mod " << off;
            EXPECT_EQ(keydown_drops_text(c.sdl, off), c.text_dropped_off) << "mod " << off;
        }
        for (uint16_t on : {uint16_t{KMOD_NUM}, uint16_t(KMOD_NUM | caps)}) {
            EXPECT_EQ(key_from_keydown(c.sdl, on), c.key_num_lock_on) << "mod " << on;
            EXPECT_FALSE(keydown_drops_text(c.sdl, on)) << "mod " << on;
        }
    }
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
