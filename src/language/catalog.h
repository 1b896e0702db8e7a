// The compiled catalogs: one table per language, generated at build time from
// po/*.po by tools/po_to_cpp.awk (catalog_data.cpp in the build folder).
// An entry's key is its text, or "context\4text" for a text with a context;
// fuzzy and untranslated entries are left out (their texts stay the program's own),
// and so are the page's and the desktop files' texts, which the program never shows.
#pragma once

#include <cstddef>

struct CatalogEntry {
    const char* key;
    const char* translation;
    const char* sources;  // the files that hold the text, as the catalog names them
};

struct Catalog {
    const char* code;  // the po file's name: "de" for po/de.po
    const CatalogEntry* entries;
    std::size_t count;
};

extern const Catalog CATALOGS[];
extern const int CATALOG_COUNT;
