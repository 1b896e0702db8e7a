/*
 * Chooses between four wordings by which display names are non-empty, then appends the detail in
 * parentheses when there is one.
 */
#include "platform/display_error.h"

namespace platform {

std::string no_display_message(const char* display, const char* wayland_display, const std::string& detail) {
    // A variable that is set but empty counts as unset; the null test has to come first because
    // the second one dereferences.
    const bool x11 = display != nullptr && *display != '\0';
    const bool wayland = wayland_display != nullptr && *wayland_display != '\0';
    std::string text = "kelpra: no display: ";
    if (x11 && wayland)
        text += std::string("cannot open the display '") + display + "' (DISPLAY) nor '" + wayland_display +
                "' (WAYLAND_DISPLAY)";
    else if (x11)
        text += std::string("cannot open the display '") + display + "' named by DISPLAY";
    else if (wayland)
        text += std::string("cannot open the display '") + wayland_display + "' named by WAYLAND_DISPLAY";
    else
        text += "no desktop to open a window on (DISPLAY is not set)";
    if (!detail.empty()) text += " (" + detail + ")";
    return text;
}

}  // namespace platform
