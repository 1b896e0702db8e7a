// Numbers as a scene file writes them: the shortest decimal text that reads
// back as the same double, and strict readers that take nothing but a number
// (no "inf", "nan", hexadecimal or trailing text), whatever the locale.
#pragma once

#include <string>
#include <string_view>

std::string format_scene_double(double value);
bool parse_scene_double(std::string_view text, double& value);
// A whole number that fits in an int's range.
bool parse_scene_int(std::string_view text, long long& value);
