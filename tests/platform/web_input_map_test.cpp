// The browser's key and button values: which DOM key values are which program
// keys, and which stay the browser's or the page's.
#include "platform/web_input_map.h"

#include <gtest/gtest.h>

#include "platform/platform.h"

namespace platform {
namespace {

TEST(WebInputMap, KeyValuesAndModifiersGiveTheProgramsKeys) {
    const WebModifiers none{}, shift{true, false, false, false}, ctrl{false, true, false, false},
        alt{false, false, true, false}, altgr{false, true, true, false}, meta{false, false, false, true};
    struct Case {
        const char* key;
        WebModifiers mods;
        int expected;
    };
    const Case cases[] = {
        // Characters as the layout types them (AZERTY's & and <, QWERTY's ; and :).
        {"a", none, 'a'},
        {"A", shift, 'A'},
        {"&", none, '&'},
        {"<", shift, '<'},
        {";", none, ';'},
        {":", shift, ':'},
        {" ", none, KEY_SPACE},
        {"+", none, '+'},
        {"é", none, 0x82},  // CP437
        {"@", altgr, '@'},  // AltGr on systems that report it as Ctrl+Alt
        {"a", alt, 'a'},
        // Browser shortcuts stay the browser's.
        {"r", ctrl, WEB_NO_KEY},
        {"c", meta, WEB_NO_KEY},
        // The named keys, whatever the modifiers.
        {"F1", none, KEY_F1},
        {"F5", ctrl, KEY_F5},
        {"ArrowUp", none, KEY_UP},
        {"ArrowDown", shift, KEY_DOWN},
        {"ArrowLeft", none, KEY_LEFT},
        {"ArrowRight", none, KEY_RIGHT},
        {"PageUp", none, KEY_PGUP},
        {"PageDown", none, KEY_PGDN},
        {"Escape", none, KEY_ESC},
        {"Enter", none, KEY_RETURN},
        {"Backspace", none, KEY_BACKSPACE},
        {"PrintScreen", none, KEY_PRINT_SCREEN},
        {"F8", none, KEY_PRINT_SCREEN},
        {"F9", none, KEY_RECORD},
        // Full screen is the page's; names we have no key for stay the browser's.
        {"F11", none, WEB_NO_KEY},
        {"Enter", alt, WEB_NO_KEY},
        {"Tab", none, WEB_NO_KEY},
        {"Dead", none, WEB_NO_KEY},
        {"Home", none, WEB_NO_KEY},
        {"F6", none, WEB_NO_KEY},
        {"Shift", shift, WEB_NO_KEY},
        {"", none, WEB_NO_KEY},
        {"\xe2\x82", none, WEB_NO_KEY},      // cut-off UTF-8
        {"\xe2\x82\xac", none, WEB_NO_KEY},  // the euro sign: no CP437 code
    };
    for (const Case& c : cases)
        EXPECT_EQ(key_from_dom(c.key, c.mods), c.expected) << "key \"" << c.key << '"';
    EXPECT_TRUE(is_dom_full_screen_key("F11", none));
    EXPECT_TRUE(is_dom_full_screen_key("Enter", alt));
    EXPECT_FALSE(is_dom_full_screen_key("Enter", none));
}

TEST(WebInputMap, ModifiersAndButtons) {
    EXPECT_EQ(kbstat_from_dom({}), 0);
    EXPECT_EQ(kbstat_from_dom({true, true, true, false}), KBSTAT_LEFT_SHIFT | KBSTAT_CTRL | KBSTAT_ALT);
    EXPECT_EQ(button_from_dom(0), BUTTON_LEFT);
    EXPECT_EQ(button_from_dom(1), BUTTON_MIDDLE);
    EXPECT_EQ(button_from_dom(2), BUTTON_RIGHT);
    EXPECT_EQ(button_from_dom(3), 0);  // back and forward stay the browser's
    EXPECT_EQ(button_from_dom(-1), 0);
}

}  // namespace
}  // namespace platform
