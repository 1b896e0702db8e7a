// Conversion between Unicode and the PC code page 437, the encoding of every
// byte the fonts draw. Source texts are UTF-8 and converted once with
// utf8_to_cp437. The code page itself lives in the platform (platform/cp437.h);
// its two lookups are offered here under the names the drawing code uses.
#pragma once

#include <string>
#include <string_view>

#include "platform/cp437.h"

// Unicode of a CP437 byte; CP437 byte of a Unicode code point, or -1.
using platform::cp437_to_unicode;
using platform::unicode_to_cp437;
// Each code point becomes its CP437 byte; characters the code page lacks and
// malformed UTF-8 sequences become '?'.
std::string utf8_to_cp437(std::string_view utf8);
