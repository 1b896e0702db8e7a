// Conversion between Unicode and the PC code page 437, the encoding of every
// byte the fonts draw. Source texts are UTF-8 and converted once with
// utf8_to_cp437. The table is the standard CP437 one (0x01..0x1F and 0x7F as
// the PC's graphic symbols); 0x00 maps to U+0000.
#pragma once

#include <string>
#include <string_view>

// Unicode of a CP437 byte.
char32_t cp437_to_unicode(unsigned char code);
// CP437 byte of a Unicode code point, or -1 when the code page lacks it.
int unicode_to_cp437(char32_t cp);
// Each code point becomes its CP437 byte; characters the code page lacks and
// malformed UTF-8 sequences become '?'.
std::string utf8_to_cp437(std::string_view utf8);
