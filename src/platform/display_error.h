// The one line the program prints when it finds no desktop to open its window
// on: it names the display the environment asked for, or says that none was.
#pragma once

#include <string>

namespace platform {

// display, wayland_display: $DISPLAY and $WAYLAND_DISPLAY (nullptr when unset);
// detail: what SDL said, or "" when it said nothing useful.
std::string no_display_message(const char* display, const char* wayland_display, const std::string& detail);

}  // namespace platform
