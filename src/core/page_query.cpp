/*
 * Turns a page's query string into command-line options and lets the command line's own parser
 * judge them. The query is split at '&' before its words are decoded, so an encoded %26 stays
 * inside its word. A malformed word ends the work before the parser runs; otherwise the options
 * are parsed together, and only a refusal leads to parsing them one by one to find the word to
 * name.
 */
#include "core/page_query.h"

#include "capture/terminal_text.h"

namespace {

int hex_value(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A form value: '+' is a space, %XX the byte XX; false for a broken %-sequence.
bool decode_word(std::string_view word, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] == '+') {
            out += ' ';
        } else if (word[i] != '%') {
            out += word[i];
        } else {
            // Both digits must lie inside the word: "%3" has size 2, so at i = 0 the test 2 < 2
            // fails and -1 marks it broken.
            const int hi = i + 2 < word.size() ? hex_value(word[i + 1]) : -1;
            const int lo = i + 2 < word.size() ? hex_value(word[i + 2]) : -1;
            if (hi < 0 || lo < 0) return false;
            // For "%3D" this is 3 * 16 + 13 = 61, the byte '='.
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        }
    }
    return true;
}

constexpr const char* WORD_REFUSED = "kelpra: the page's address has an unknown word '";
constexpr const char* WORD_HINT = "' (its words are kelpra's options without --: index.html?full-speed)\n";

CommandLine refused(const std::string& word) {
    CommandLine result;
    result.run = false;
    result.exit_status = 2;
    result.err = WORD_REFUSED + terminal_safe(word) + WORD_HINT;
    return result;
}

}  // namespace

bool page_query_arguments(std::string_view query, std::vector<std::string>& arguments,
                          std::string& bad_word) {
    arguments.clear();
    if (query.starts_with('?')) query.remove_prefix(1);
    while (!query.empty()) {
        const std::size_t amp = query.find('&');
        const std::string_view word = query.substr(0, amp);
        // The last word has no '&' after it; npos + 1 would wrap to 0 and the loop would never
        // end.
        query = amp == std::string_view::npos ? std::string_view{} : query.substr(amp + 1);
        if (word.empty()) continue;
        std::string decoded;
        if (!decode_word(word, decoded)) {
            // Kept undecoded, since decoding stopped partway.
            bad_word = std::string(word);
            return false;
        }
        arguments.push_back("--" + decoded);
    }
    return true;
}

CommandLine parse_page_query(std::string_view query) {
    std::vector<std::string> arguments;
    std::string bad_word;
    if (!page_query_arguments(query, arguments, bad_word)) return refused(bad_word);
    std::vector<const char*> argv = {"kelpra"};
    // The pointers refer into arguments, which must stay unchanged while argv is in use.
    for (const std::string& a : arguments) argv.push_back(a.c_str());
    CommandLine result = parse_command_line(static_cast<int>(argv.size()), argv.data());
    if (result.exit_status != 2) return result;
    // The command line names the option it refused; the page names its word.
    for (const std::string& a : arguments) {
        const char* one[] = {"kelpra", a.c_str()};
        if (parse_command_line(2, one).exit_status == 2) return refused(a.substr(2));
    }
    // Each option passes alone, so the refusal of the combination stands as the parser worded it.
    return result;
}
