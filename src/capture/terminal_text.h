// Text that came from outside (an argument, a script line, a file name) as it
// may be echoed in a message on a terminal: control characters, bytes that are
// no UTF-8 and the backslash itself as \xHH (\\), so that echoed input can
// neither move the cursor nor garble the line.
#pragma once

#include <string>
#include <string_view>

std::string terminal_safe(std::string_view text);
