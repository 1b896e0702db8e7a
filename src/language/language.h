// The language of the program's texts. The program's own texts (French, some English) are the default
// (language 0, code "" ); the compiled catalogs (catalog.h) add one language
// each. Nothing here reads the environment by itself: the program's start asks
// language_from_environment(), the tools set a language only when told.
//
// To add a text: write it in the program's own table, wrapped in N_() (or NC_()
// with a context), and look it up with translate() where it is drawn or printed;
// then `tools/catalogs.sh` updates po/kelpra.pot and the catalogs, and `make
// lint` says what is left to translate. To add a language: see the README.
//
// Invariants: 0 <= language_index() < language_count(); translate() never
// returns null and returns its argument itself while no catalog is chosen or
// the catalog lacks the text.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "language/text_marker.h"

// How many languages there are: the program's own texts and one per catalog.
int language_count();
// Language i's code: "" for the program's own texts, else its catalog's ("de").
const char* language_code(int i);
// Language i's own name, as its catalog writes it ("Deutsch").
const char* language_name(int i);
// The languages a user may ask for, as a message lists them: "en, de, es".
std::string language_codes_list();

// The index of a code ("de", "de_AT.UTF-8" and "de-AT" alike; "" and "fr" for
// the program's own texts), or -1 for a code no catalog has.
int find_language(std::string_view code);

// The chosen language; set_language(-1 or out of range) is ignored.
int language_index();
void set_language(int index);
// The chosen language by code; false (and no change) for an unknown code.
bool set_language(std::string_view code);

// The language a desktop program takes from its environment, in gettext's
// order: LANGUAGE (a list, its first language we have), then the locale of
// LC_ALL, else LC_MESSAGES, else LANG. A locale of "C" or "POSIX" gives the
// program's own texts and, as in gettext, makes LANGUAGE ignored too. `getenv`
// stands for std::getenv so that tests can give any environment.
int language_from_environment(const char* (*getenv)(const char*));

// The chosen language's text for a text of the program's own (UTF-8), or the text itself.
const char* translate(const char* text);
const char* translate(ContextText text);
// The same in a given language, whatever is chosen.
const char* translate_in(int language, const char* text);
const char* translate_in(int language, ContextText text);

// A translated pattern with its values: each "%s" takes the next value, "%%" is
// "%". Catalogs may reorder nothing, so a pattern's values keep their order.
std::string fill_in(const char* pattern, std::initializer_list<std::string_view> values);

// The name under which the program's own texts appear in a language menu.
inline constexpr ContextText LANGUAGE_NAME = NC_("the language's own name", "Français");
