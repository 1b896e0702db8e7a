// Prints the program's help text, UTF-8, a help line a line: the page's help
// panel is built from it, so the panel says what the program says.
#include <cstdio>
#include <string>

#include "screen/help_text.h"

int main() {
    const std::string text = help_text_document();
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() && std::fflush(stdout) == 0 ? 0
                                                                                                       : 1;
}
