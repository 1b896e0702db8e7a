# Compiles gettext catalogs into the program: reads po/<code>.po files and
# writes the C++ tables of src/language/catalog.h (the program's own texts, those
# of src/ and app/) on standard output, or with
# -v js=1 the page's entries (those of web/page_texts.js, and each language's own
# name) as window.KELPRA_CATALOGS for the page. The po strings are C string
# literals already, and as such JavaScript's too, so they are copied as they stand.
# Fuzzy and untranslated entries and the header are left out: their texts stay
# the program's own. Usage: awk -f tools/po_to_cpp.awk po/en.po po/de.po ...
function flush() {
    if (have_id && !fuzzy && msgid != "" && msgstr != "") {
        key = msgctxt_set ? msgctxt "\" \"\\004\" \"" msgid : msgid
        # The program looks up only its own texts (src/, app/).
        if (refs ~ /[: ](src|app)\//) {
            sources = refs
            gsub(/#: /, " ", sources)
            sub(/^ /, "", sources)
            entries[file_count] = entries[file_count] "    {\"" key "\", \"" msgstr "\", \"" sources "\"},\n"
        }
        if (refs ~ /web\/page_texts\.js/)
            page[file_count] = page[file_count] "    \"" msgid "\": \"" msgstr "\",\n"
        if (msgctxt_set && msgctxt == "the language's own name") names[file_count] = msgstr
    }
    refs = ""; have_id = 0; fuzzy = 0; msgctxt_set = 0; msgctxt = ""; msgid = ""; msgstr = ""; field = ""
}
# The text between the first and the last quote of a line.
function quoted(line) {
    sub(/^[^"]*"/, "", line)
    sub(/"[ \t\r]*$/, "", line)
    return line
}
FNR == 1 {
    if (file_count > 0) flush()
    code = FILENAME
    sub(/.*\//, "", code)
    sub(/\.po$/, "", code)
    codes[++file_count] = code
    entries[file_count] = ""
}
/^#,/ { if (have_id) flush(); if ($0 ~ /fuzzy/) fuzzy = 1; next }
/^#~/ { next }
/^#:/ { refs = refs $0; next }
/^#/ { next }
/^[ \t\r]*$/ { flush(); next }
/^msgctxt / { if (have_id) flush(); msgctxt = quoted($0); msgctxt_set = 1; field = "ctxt"; next }
/^msgid / { if (have_id) flush(); msgid = quoted($0); have_id = 1; field = "id"; next }
/^msgstr / { msgstr = quoted($0); field = "str"; next }
/^"/ {
    if (field == "ctxt") msgctxt = msgctxt quoted($0)
    else if (field == "id") msgid = msgid quoted($0)
    else if (field == "str") msgstr = msgstr quoted($0)
    next
}
END {
    flush()
    if (js) {
        print "// Generated from the catalogs po/*.po by tools/po_to_cpp.awk: edit those, not this."
        print "window.KELPRA_CATALOGS = {"
        print "  languages: ["
        for (i = 1; i <= file_count; ++i) print "    { code: \"" codes[i] "\", name: \"" names[i] "\" },"
        print "  ],"
        print "  texts: {"
        for (i = 1; i <= file_count; ++i) {
            print "   \"" codes[i] "\": {"
            printf "%s", page[i]
            print "   },"
        }
        print "  }"
        print "};"
        exit
    }
    print "// Generated from the catalogs po/*.po by tools/po_to_cpp.awk: edit those, not this."
    print "#include \"language/catalog.h\""
    print ""
    print "namespace {"
    for (i = 1; i <= file_count; ++i) {
        print ""
        print "constexpr CatalogEntry CATALOG_" i "[] = {"
        printf "%s", entries[i]
        print "    {nullptr, nullptr, nullptr},"
        print "};"
    }
    print ""
    print "}  // namespace"
    print ""
    print "const Catalog CATALOGS[] = {"
    for (i = 1; i <= file_count; ++i)
        print "    {\"" codes[i] "\", CATALOG_" i ", sizeof CATALOG_" i " / sizeof CATALOG_" i "[0] - 1},"
    if (file_count == 0) print "    {\"\", nullptr, 0},"
    print "};"
    print "const int CATALOG_COUNT = " file_count ";"
}
