// The key table against the program: every key it lists is one that its handler
// really takes, every command key of the dispatcher and every key of the wave
// editor's boxes is listed, and a row names a box exactly when one sends its key.
#include "commands/key_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "commands/dispatcher.h"
#include "platform/platform.h"
#include "platform/web_input_map.h"
#include "state/box_types.h"
#include "state/key_codes.h"

namespace {

struct NamedKey {
    std::string_view name;
    int code;
};

constexpr NamedKey NAMED_KEYS[] = {
    {"SPACE", KEY_SPACE}, {"ESC", KEY_ESC},   {"Up", KEY_UP},     {"Down", KEY_DOWN}, {"Left", KEY_LEFT},
    {"Right", KEY_RIGHT}, {"PgUp", KEY_PGUP}, {"PgDn", KEY_PGDN}, {"F1", KEY_F1},     {"F2", KEY_F2},
    {"F3", KEY_F3},       {"F4", KEY_F4},     {"F5", KEY_F5},
};

// The program's code of a key name of the table, or -1.
int code_of(std::string_view name) {
    for (const NamedKey& k : NAMED_KEYS)
        if (k.name == name) return k.code;
    return name.size() == 1 ? static_cast<unsigned char>(name[0]) : -1;
}

std::vector<std::string> names_of(const KeyRow& row) {
    std::vector<std::string> names;
    std::string_view rest = row.keys;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        names.emplace_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return names;
}

std::set<int> dispatcher_keys() {
    std::set<int> keys;
    for (int i = 0; i < COMMAND_ORDER_LENGTH; ++i) keys.insert(command_order_key(i));
    return keys;
}

// The keys that visible boxes first..last send.
std::set<int> box_keys(int first, int last) {
    std::set<int> keys;
    for (int i = first; i <= last; ++i)
        if (PANEL_BOXES[i].key >= 0 && !PANEL_BOXES[i].hidden) keys.insert(PANEL_BOXES[i].key);
    return keys;
}

// The window's keys, as both platforms read them (the page's names are the DOM's).
bool window_takes(std::string_view name) {
    const platform::WebModifiers none{}, alt{false, false, true, false}, ctrl{false, true, false, false};
    if (name == "PrintScreen" || name == "F8")
        return platform::key_from_dom(name, none) == platform::KEY_PRINT_SCREEN;
    if (name == "F9") return platform::key_from_dom(name, none) == platform::KEY_RECORD;
    if (name == "F11") return platform::is_dom_full_screen_key(name, none);
    if (name == "Alt+Enter") return platform::is_dom_full_screen_key("Enter", alt);
    if (name == "Ctrl+S") return platform::key_from_dom("s", ctrl) == platform::KEY_SAVE_SCENE;
    return false;
}

TEST(KeyTable, EveryListedKeyIsHandled) {
    const std::set<int> dispatched = dispatcher_keys();
    const std::set<int> editor = box_keys(FIRST_EDITOR_KEY_BOX, LAST_EDITOR_KEY_BOX);
    for (const KeyRow& row : key_table()) {
        ASSERT_NE(*row.action, '\0') << row.keys;
        for (const std::string& name : names_of(row)) {
            const int code = code_of(name);
            switch (row.handler) {
                case KeyHandler::DISPATCHER: EXPECT_TRUE(dispatched.contains(code)) << name; break;
                case KeyHandler::MAIN_LOOP:
                    // The main loop's own keys: SPACE, and a lesson's ] and [, which
                    // no command of the order takes.
                    EXPECT_TRUE(code == KEY_SPACE || code == ']' || code == '[') << name;
                    EXPECT_FALSE(dispatched.contains(code)) << name;
                    break;
                case KeyHandler::EDITOR:
                    EXPECT_TRUE(editor.contains(code) || code == KEY_ESC) << name << " in the editor";
                    break;
                case KeyHandler::WINDOW: EXPECT_TRUE(window_takes(name)) << name; break;
            }
        }
    }
}

TEST(KeyTable, EveryCommandKeyAndEveryEditorKeyIsListed) {
    std::set<int> listed_commands, listed_editor;
    for (const KeyRow& row : key_table())
        for (const std::string& name : names_of(row)) {
            if (row.handler == KeyHandler::DISPATCHER) listed_commands.insert(code_of(name));
            if (row.handler == KeyHandler::EDITOR) listed_editor.insert(code_of(name));
        }
    for (int key : dispatcher_keys()) EXPECT_TRUE(listed_commands.contains(key)) << "command key " << key;
    for (int key : box_keys(FIRST_EDITOR_KEY_BOX, LAST_EDITOR_KEY_BOX))
        EXPECT_TRUE(listed_editor.contains(key)) << "editor key " << key;
}

TEST(KeyTable, ARowNamesABoxExactlyWhenABoxSendsItsKeys) {
    const std::set<int> panel = box_keys(0, ACTIVE_BOXES_THREE_SYSTEMS);
    const std::set<int> editor = box_keys(FIRST_EDITOR_KEY_BOX, LAST_EDITOR_KEY_BOX);
    for (const KeyRow& row : key_table()) {
        const std::set<int>& boxes = row.handler == KeyHandler::EDITOR ? editor : panel;
        bool any_box = false;
        for (const std::string& name : names_of(row)) any_box = any_box || boxes.contains(code_of(name));
        const bool takes_boxes = row.handler == KeyHandler::DISPATCHER || row.handler == KeyHandler::EDITOR;
        EXPECT_EQ(*row.box != '\0', takes_boxes && any_box) << row.keys << ": box \"" << row.box << "\"";
    }
}

}  // namespace
