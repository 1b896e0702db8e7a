/*
 * Keeps the chosen language and looks up the program's texts in the compiled catalogs. Index 0
 * stands for the program's own texts, reached by the code "fr", and index i from 1 up for
 * CATALOGS[i - 1]. A text without a translation comes back unchanged, so lookups need no error
 * handling.
 */
#include "language/language.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "language/catalog.h"

namespace {

// Both set_language overloads reject bad indices, so this stays within 0..CATALOG_COUNT.
int chosen = 0;

// A catalog's entries by key, built once, when the catalog is first asked.
const std::unordered_map<std::string_view, const char*>& lookup(int language) {
    static std::vector<std::unordered_map<std::string_view, const char*>> maps(
        static_cast<size_t>(CATALOG_COUNT));
    static std::vector<bool> built(static_cast<size_t>(CATALOG_COUNT), false);
    // Needs a language from 1 to CATALOG_COUNT; find checks this before calling.
    const auto i = static_cast<size_t>(language - 1);
    if (!built[i]) {
        const Catalog& c = CATALOGS[i];
        // The keys are views into the catalog's own strings, not copies. If a key occurs twice,
        // emplace keeps the first entry.
        for (size_t k = 0; k < c.count; ++k) maps[i].emplace(c.entries[k].key, c.entries[k].translation);
        built[i] = true;
    }
    return maps[i];
}

// The result points into the catalog or is the fallback itself, never into key, so key may be a
// temporary.
const char* find(int language, std::string_view key, const char* fallback) {
    if (language <= 0 || language >= language_count()) return fallback;
    const auto& map = lookup(language);
    const auto it = map.find(key);
    return it == map.end() ? fallback : it->second;
}

// "de_AT.UTF-8@euro" and "de-AT" -> "de".
std::string_view language_part(std::string_view code) {
    return code.substr(0, std::min(code.find_first_of("_-.@"), code.size()));
}

bool is_c_locale(std::string_view locale) {
    // Cuts only the encoding and modifier, so "C.UTF-8" counts as C.
    const std::string_view base = locale.substr(0, std::min(locale.find_first_of(".@"), locale.size()));
    return base == "C" || base == "POSIX";
}

}  // namespace

int language_count() { return CATALOG_COUNT + 1; }

const char* language_code(int i) { return i > 0 && i < language_count() ? CATALOGS[i - 1].code : ""; }

const char* language_name(int i) { return translate_in(i, LANGUAGE_NAME); }

std::string language_codes_list() {
    std::string list;
    for (int i = 1; i < language_count(); ++i) list += (i > 1 ? ", " : "") + std::string(language_code(i));
    return list;
}

int find_language(std::string_view code) {
    const std::string_view part = language_part(code);
    // An empty code also means the program's own language; an unknown one gives -1.
    if (part.empty() || part == "fr") return 0;
    for (int i = 1; i < language_count(); ++i)
        if (part == language_code(i)) return i;
    return -1;
}

int language_index() { return chosen; }

void set_language(int index) {
    if (index >= 0 && index < language_count()) chosen = index;
}

bool set_language(std::string_view code) {
    const int i = find_language(code);
    if (i < 0) return false;
    chosen = i;
    return true;
}

int language_from_environment(const char* (*getenv)(const char*)) {
    const auto value = [getenv](const char* name) -> std::string_view {
        const char* v = getenv(name);
        return v ? v : "";
    };
    std::string_view locale = value("LC_ALL");
    if (locale.empty()) locale = value("LC_MESSAGES");
    if (locale.empty()) locale = value("LANG");
    // A C locale wins over LANGUAGE, which is then not read.
    if (is_c_locale(locale)) return 0;
    std::string_view list = value("LANGUAGE");
    while (!list.empty()) {
        const size_t colon = std::min(list.find(':'), list.size());
        const std::string_view item = list.substr(0, colon);
        // The last item has no colon after it, so the length is capped to keep remove_prefix
        // within the view.
        list.remove_prefix(std::min(colon + 1, list.size()));
        // find_language would take an empty item for index 0 and end the search early.
        if (item.empty()) continue;
        if (const int i = find_language(item); i >= 0) return i;
    }
    const int i = find_language(locale);
    return i < 0 ? 0 : i;
}

const char* translate_in(int language, const char* text) { return find(language, text, text); }

const char* translate_in(int language, ContextText text) {
    if (language <= 0 || language >= language_count()) return text.text;
    // Builds the catalog's key form, context first; the fallback remains the bare text.
    const std::string key = std::string(text.context) + '\4' + text.text;
    return find(language, key, text.text);
}

const char* translate(const char* text) { return translate_in(chosen, text); }
const char* translate(ContextText text) { return translate_in(chosen, text); }

// "%s/%s" with 3 and 5 gives "3/5". A %s without a value left yields nothing, surplus values are
// ignored, and "%%" gives one percent sign. Inserted values are not scanned again.
std::string fill_in(const char* pattern, std::initializer_list<std::string_view> values) {
    std::string out;
    auto next = values.begin();
    for (const char* p = pattern; *p != '\0'; ++p) {
        if (p[0] == '%' && p[1] == 's') {
            if (next != values.end()) out += *next++;
            ++p;
        } else if (p[0] == '%' && p[1] == '%') {
            out += '%';
            ++p;
        } else {
            out += *p;
        }
    }
    return out;
}
