// Prints the program's help text, UTF-8, a help line a line, in every language
// (each language's text after a line "@@ CODE", "" for the program's own): the
// page's help panel is built from it, so the panel says what the program says.
#include <cstdio>
#include <string>

#include "language/language.h"
#include "screen/help_text.h"

int main() {
    std::string text;
    for (int i = 0; i < language_count(); ++i)
        text += std::string("@@ ") + language_code(i) + "\n" + help_text_document(i);
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0
                                                                                                       : 1;
}
