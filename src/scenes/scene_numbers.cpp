/*
 * Converts between numbers and their text in a scene file. Both readers refuse a wrong spelling
 * and write their result only on success. format_scene_double tests its digits by reading them
 * back with parse_scene_double, so a change to what the reader accepts also affects what the
 * writer can produce.
 */
#include "scenes/scene_numbers.h"

#include <climits>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// [+-] digits [. digits] [e [+-] digits], with digits on at least one side of the point.
bool is_decimal(std::string_view t) {
    size_t i = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    size_t digits = 0;
    while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    if (i < t.size() && t[i] == '.') {
        ++i;
        while (i < t.size() && is_digit(t[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
        size_t exponent = 0;
        while (i < t.size() && is_digit(t[i])) ++i, ++exponent;
        // An e without digits after it, as in "1e", is refused.
        if (exponent == 0) return false;
    }
    return i == t.size();
}

}  // namespace

std::string format_scene_double(double value) {
    char text[40];
    // Whole numbers as such: 400, not 4e+02.
    if (value == std::trunc(value) && std::fabs(value) < 1e15) {
        std::snprintf(text, sizeof text, "%.0f", value);
        return text;
    }
    // 17 significant digits bring back any finite double, so a fitting text is found by then: 0.1
    // stops at one digit, 0.25 at two.
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, value);
        double back = 0.0;
        // A locale's decimal comma becomes the file's point.
        const char point = *std::localeconv()->decimal_point;
        for (char* c = text; *c; ++c)
            if (*c == point) *c = '.';
        if (parse_scene_double(text, back) && back == value) break;
    }
    return text;
}

bool parse_scene_double(std::string_view text, double& value) {
    if (text.size() > 64 || !is_decimal(text)) return false;
    std::string copy(text);
    // strtod reads the locale's decimal point: put it in place of ours.
    const char point = *std::localeconv()->decimal_point;
    for (char& c : copy)
        if (c == '.') c = point;
    char* end = nullptr;
    const double v = std::strtod(copy.c_str(), &end);
    // A value too large for a double, such as 1e999, comes back as infinity and is refused here.
    if (end != copy.c_str() + copy.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool parse_scene_int(std::string_view text, long long& value) {
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // Refuses empty text and a lone sign. At most 12 characters keep v below 10^12, so the loop
    // cannot overflow it.
    if (i == text.size() || text.size() > 12) return false;
    long long v = 0;
    for (size_t k = i; k < text.size(); ++k) {
        if (!is_digit(text[k])) return false;
        v = v * 10 + (text[k] - '0');
    }
    if (v > INT_MAX) return false;
    value = text[0] == '-' ? -v : v;
    return true;
}
