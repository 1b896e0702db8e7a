/*
 * Renders the rows of key_table() as Markdown, roff or plain text and returns each as one string.
 * The Markdown and man page writers go through GROUPS and pick out the matching rows, while the
 * plain writer takes the essential rows straight through. All three get their key lists from
 * joined(), which differs only in the marks and separators passed in. Nothing is kept between
 * calls.
 */
#include "commands/key_table_docs.h"

#include <cstdio>
#include <string_view>
#include <vector>

#include "commands/key_table.h"

namespace {

struct Group {
    KeyHandler handler;
    const char* heading;
};

// The program's own keys come first, under no heading in the short tables.
constexpr Group GROUPS[] = {
    {KeyHandler::DISPATCHER, "In the program"},
    {KeyHandler::EDITOR, "In the wave editor"},
    {KeyHandler::WINDOW, "In the window"},
};

// Main loop rows have no group of their own; without this mapping SPACE and ] [ would drop out of
// the Markdown and the man page.
KeyHandler group_of(KeyHandler h) { return h == KeyHandler::MAIN_LOOP ? KeyHandler::DISPATCHER : h; }

// The names are views into row.keys, so they live as long as the table's text. Two spaces in a row
// would produce an empty name.
std::vector<std::string_view> key_names(const KeyRow& row) {
    std::vector<std::string_view> names;
    std::string_view rest = row.keys;
    while (!rest.empty()) {
        const std::size_t space = rest.find(' ');
        names.push_back(rest.substr(0, space));
        rest = space == std::string_view::npos ? std::string_view{} : rest.substr(space + 1);
    }
    return names;
}

// With backticks around and a space between, "V v" becomes `V` `v`; with only ", " between, it
// becomes V, v.
std::string joined(const KeyRow& row, std::string_view before, std::string_view after,
                   std::string_view between) {
    std::string out;
    for (std::string_view name : key_names(row)) {
        if (!out.empty()) out += between;
        out += before;
        out += name;
        out += after;
    }
    return out;
}

std::string markdown_row(const KeyRow& row) {
    return "| " + joined(row, "`", "`", " ") + " | " + row.action + " | " +
           (*row.box ? row.box : "keyboard only") + " |\n";
}

constexpr const char* MARKDOWN_HEAD = "| key | what it does | box |\n|---|---|---|\n";

// roff: a minus is \-, a backslash \e, a character beyond ASCII \[uXXXX] (groff
// reads the page as Latin-1 without preconv), and a line must not begin with a
// dot or an apostrophe.
std::string roff(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c == '-') {
            out += "\\-";
        } else if (c == '\\') {
            out += "\\e";
        } else if (c < 0x80) {
            out += static_cast<char>(c);
        } else {
            // The table's texts are UTF-8 of at most three bytes (the arrows).
            const int extra = c >= 0xE0 ? 2 : 1;
            // The lead byte gives its low bits, then each following byte adds six: an up arrow, E2
            // 86 91, goes 0x2, 0x86, 0x2191 and is written \[u2191].
            unsigned code = c & (extra == 2 ? 0x0Fu : 0x1Fu);
            for (int k = 0; k < extra && i + 1 < text.size(); ++k)
                code = (code << 6) | (static_cast<unsigned char>(text[++i]) & 0x3Fu);
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\[u%04X]", code);
            out += escape;
        }
    }
    // The prefix \& prints nothing but keeps roff from taking the line as a request.
    if (!out.empty() && (out[0] == '.' || out[0] == '\'')) out.insert(0, "\\&");
    return out;
}

constexpr std::size_t PLAIN_KEY_COLUMN = 18;
constexpr std::size_t PLAIN_WIDTH = 79;

// text after the key column, its words wrapped within PLAIN_WIDTH.
void append_wrapped(std::string& out, std::string_view text) {
    // Starts at the key column because the caller has already written that many characters on the
    // line.
    std::size_t column = PLAIN_KEY_COLUMN;
    bool first = true;
    while (!text.empty()) {
        const std::size_t space = text.find(' ');
        const std::string_view word = text.substr(0, space);
        text = space == std::string_view::npos ? std::string_view{} : text.substr(space + 1);
        // The first word on a line skips this test, so a word too long for any line is written
        // whole instead of leaving a blank line before it.
        if (!first && column + 1 + word.size() > PLAIN_WIDTH) {
            out += '\n';
            out.append(PLAIN_KEY_COLUMN, ' ');
            column = PLAIN_KEY_COLUMN;
            first = true;
        }
        if (!first) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        first = false;
    }
    out += '\n';
}

}  // namespace

std::string key_table_markdown(bool essential_only) {
    std::string out = MARKDOWN_HEAD;
    bool first_group = true;
    for (const Group& g : GROUPS) {
        std::string rows;
        for (const KeyRow& row : key_table())
            if (group_of(row.handler) == g.handler && (!essential_only || row.essential))
                rows += markdown_row(row);
        // Skipped groups leave no heading behind: no editor row is essential, for example.
        if (rows.empty()) continue;
        // The leading line break makes a blank line, which ends the table before the heading. The
        // essential keys stay in one table.
        if (!first_group && !essential_only)
            out += std::string("\n**") + g.heading + "**\n\n" + MARKDOWN_HEAD;
        out += rows;
        first_group = false;
    }
    return out;
}

std::string key_table_man() {
    std::string out;
    for (const Group& g : GROUPS) {
        out += std::string(".SS ") + g.heading + "\n";
        for (const KeyRow& row : key_table()) {
            if (group_of(row.handler) != g.handler) continue;
            // The quotes keep keys and spaces together as a single argument of .B.
            out += ".TP\n.B \"" + roff(joined(row, "", "", ", ")) + "\"\n" + roff(row.action) + ".\n";
            if (*row.box) out += std::string("Box: ") + roff(row.box) + ".\n";
        }
    }
    return out;
}

std::string key_table_plain() {
    std::string out;
    for (const KeyRow& row : key_table()) {
        if (!row.essential) continue;
        std::string keys = "  " + joined(row, "", "", ", ");
        // At least one blank must follow the keys. "  PrintScreen, F8" has 17 characters and just
        // fits in 18; the F1 to F5 row has 20, so it gets its own line and the text starts below,
        // behind blanks.
        if (keys.size() + 1 > PLAIN_KEY_COLUMN) {
            out += keys + '\n';
            keys.clear();
        }
        keys.resize(PLAIN_KEY_COLUMN, ' ');
        out += keys;
        append_wrapped(out, row.action);
    }
    return out;
}
