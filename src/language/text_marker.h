// Marks a text of the program's own tables as one to translate. The tables keep
// the program's own texts; tools/catalogs.sh collects every marked text into
// po/kelpra.pot, and the catalogs under po/ translate them (see language.h).
//   N_("text")                  a text
//   NC_("context", "text")      the same text with a context, where one text
//                               means two things (the context never shows)
// Both give the text itself: the translation is looked up where it is drawn
// or printed, with translate().
#pragma once

constexpr const char* N_(const char* text) { return text; }

struct ContextText {
    const char* context;
    const char* text;
};
constexpr ContextText NC_(const char* context, const char* text) { return {context, text}; }
