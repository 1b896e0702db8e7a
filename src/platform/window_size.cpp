#include "platform/window_size.h"

namespace platform {

std::string window_size_problem(int w, int h) {
    if (w >= 1 && h >= 1 && w <= MAX_WINDOW_SIDE && h <= MAX_WINDOW_SIDE) return {};
    return "kelpra: bad window size " + std::to_string(w) + "x" + std::to_string(h);
}

}  // namespace platform
