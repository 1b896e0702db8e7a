// The key table (key_table.h) written out for the documents: a Markdown table
// for the README (the essential keys) and the classroom guide (all), the man
// page's key list, and the lines of --help. The documents hold these texts
// between marker lines, and a test checks they are the same.
#pragma once

#include <string>

// Markdown: "| key | what it does | box |" tables; all keys with a heading line
// before the editor's and the window's, or the essential keys in one table.
std::string key_table_markdown(bool essential_only);

// roff for the man page: a .SS per group, a .TP per row.
std::string key_table_man();

// Plain text for --help: the essential keys, two columns, within 80 columns.
std::string key_table_plain();
