// The window sizes both platforms accept, and the message for the others.
#pragma once

#include <string>

namespace platform {

constexpr int MAX_WINDOW_SIDE = 16384;

// Empty when w x h is acceptable, else the message for error().
std::string window_size_problem(int w, int h);

}  // namespace platform
