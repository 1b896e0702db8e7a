// The table of the keys for the user: every key, what it does and which panel
// box stands for it. The README's key table, the classroom guide's, the man
// page's key list and --help are all written from it (key_table_docs.h), and a
// test checks that every key listed is really handled and every command key listed.
#pragma once

#include <span>

// Who handles a row's keys.
enum class KeyHandler {
    DISPATCHER,  // the command order of the dispatcher
    MAIN_LOOP,   // the main loop itself (SPACE and the automatic show)
    EDITOR,      // the wave editor, while it is open
    WINDOW,      // the window (both platforms): pictures, recordings, full screen
};

struct KeyRow {
    // Key names separated by single spaces: a character, or SPACE ESC Up Down
    // Left Right PgUp PgDn F1..F11 PrintScreen Alt+Enter Ctrl+S.
    const char* keys;
    const char* action;  // what the keys do, in order
    const char* box;     // the panel box that stands for them; "" for keyboard only
    KeyHandler handler;
    bool essential;  // one of the keys that matter most (README, --help)
};

std::span<const KeyRow> key_table();
