// The browser page's address as the program's command line.
//
// The page hands its query (location.search, "?full-speed" ...) to the
// program unread; each word between '&' is one option without its "--"
// (index.html?full-speed is kelpra --full-speed), read by the command line's
// own rules (command_line.h). A word is decoded as a form value ('+' a space,
// %XX a byte); a word the command line does not take ("full-speed=0", "bogus",
// a %-sequence that is not one) is said, escaped, and the program does not
// start, as on the desktop. Empty words ("?&", a lone "?") are nothing.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/command_line.h"

// The words of a query as options: "?a&b%3Dc" gives {"--a", "--b=c"}; false
// with the first word that is not well formed (a bad %-sequence) in bad_word.
bool page_query_arguments(std::string_view query, std::vector<std::string>& arguments, std::string& bad_word);

// The command line the query stands for; a refused word is named as the page
// shows it, e.g. "kelpra: the page's address has an unknown word 'full-speed=0'".
CommandLine parse_page_query(std::string_view query);
