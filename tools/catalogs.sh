#!/usr/bin/env bash
# The translation catalogs under po/: the template po/kelpra.pot is made from
# the program's own text tables (every text marked N_() or NC_() in src/ and
# app/, and the page's in web/page_texts.js) and from the desktop entry's and the
# AppStream metadata's templates (data/*.in), one catalog <code>.po per language.
#   tools/catalogs.sh            writes the template, merges it into every catalog and
#                                writes data/org.example.kelpra.desktop and .metainfo.xml
#                                from their templates with the translations
#   tools/catalogs.sh --check    changes nothing: the template must be up to date and
#                                every catalog pass msgfmt --check, merged with it,
#                                with no fuzzy and no untranslated entry
#   tools/catalogs.sh --new CODE starts po/CODE.po from the template
# Needs Debian's gettext (xgettext, msgmerge, msgfmt, msginit).
set -u
shopt -s nullglob
cd "$(dirname "$0")/.."
mode=${1:-update}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

DESKTOP=data/org.example.kelpra.desktop
METAINFO=data/org.example.kelpra.metainfo.xml

# The metadata's own texts, without the French ones its template holds already.
awk '/xml:lang=/ { if ($0 !~ /<\/[a-z]+>[ \t]*$/) skip = 1; next }
     skip { if ($0 ~ /<\/[a-z]+>[ \t]*$/) skip = 0; next } { print }' \
    "$METAINFO.in" >"$work/kelpra.metainfo.xml"

# The desktop entry and the metadata with every catalog but English (their
# own texts are English), into folder $1.
make_data() {
    mkdir -p "$work/lingua"
    : >"$work/lingua/LINGUAS"
    for po in po/*.po; do
        code=$(basename "$po" .po)
        [ "$code" = en ] && continue
        cp "$po" "$work/lingua/"
        echo "$code" >>"$work/lingua/LINGUAS"
    done
    msgfmt --desktop --template="$DESKTOP.in" -d "$work/lingua" -o "$1/$(basename "$DESKTOP")" || return 1
    # msgfmt finds the metadata's rules by the file's name.
    cp "$METAINFO.in" "$work/template.metainfo.xml"
    msgfmt --xml --template="$work/template.metainfo.xml" -d "$work/lingua" -o "$1/$(basename "$METAINFO")"
}

make_template() {
    mapfile -t sources < <(git ls-files 'src/*.cpp' 'src/*.h' 'app/*.cpp' | sort)
    xgettext --from-code=UTF-8 --language=C++ --msgid-bugs-address= --keyword= --keyword=N_ --keyword=NC_:1c,2 \
        --add-comments=TRANSLATORS: --add-location=file --sort-by-file --package-name=kelpra \
        --package-version=7.2.4b -o "$work/cpp.pot" "${sources[@]}" 2>"$work/xgettext.err" ||
        { cat "$work/xgettext.err"; return 1; }
    # xgettext asks for a bug address the project does not have; other warnings show.
    grep -v -e 'msgid-bugs-address' -e 'MSGID_BUGS_ADDRESS' -e 'Makevars' "$work/xgettext.err" >&2
    xgettext --from-code=UTF-8 --language=JavaScript --keyword= --keyword=N_ \
        --add-comments=TRANSLATORS: --add-location=file -o "$work/page.pot" web/page_texts.js || return 1
    xgettext --language=Desktop --add-location=file -o "$work/desktop.pot" "$DESKTOP.in" || return 1
    (cd "$work" && xgettext --its=/usr/share/gettext/its/metainfo.its --add-location=file \
        -o metainfo.pot kelpra.metainfo.xml) || return 1
    sed -i "s|^#: kelpra.metainfo.xml\$|#: $METAINFO.in|" "$work/metainfo.pot"
    msgcat --use-first -o "$1" "$work/cpp.pot" "$work/page.pot" "$work/desktop.pot" "$work/metainfo.pot" || return 1
    # No date: the template changes only when a text does.
    sed -i '/^"POT-Creation-Date: /d' "$1"
}

case "$mode" in
update)
    make_template po/kelpra.pot || exit 1
    for po in po/*.po; do
        msgmerge --quiet --update --backup=none --no-fuzzy-matching "$po" po/kelpra.pot || exit 1
        # Texts the program no longer has go, rather than staying behind as #~ entries.
        msgattrib --no-obsolete -o "$po" "$po" || exit 1
    done
    make_data data || exit 1
    catalogs=(po/*.po)
    echo "po/kelpra.pot written and merged into ${#catalogs[@]} catalogs: ${catalogs[*]}"
    ;;
--new)
    code=${2:?usage: tools/catalogs.sh --new CODE}
    [ -e "po/$code.po" ] && { echo "po/$code.po exists already"; exit 1; }
    msginit --no-translator --locale="$code" --input=po/kelpra.pot --output-file="po/$code.po"
    ;;
--check)
    status=0
    make_template "$work/kelpra.pot" || exit 1
    if ! diff -q "$work/kelpra.pot" po/kelpra.pot >/dev/null; then
        echo "po/kelpra.pot is not up to date with the program's texts (tools/catalogs.sh writes it):"
        diff "$work/kelpra.pot" po/kelpra.pot | grep '^[<>] msg' | sed 's/^</  new:/; s/^>/  gone:/' | head -20
        status=1
    fi
    for po in po/*.po; do
        if ! msgfmt --check --output-file=/dev/null "$po"; then
            echo "$po: msgfmt --check fails"
            status=1
            continue
        fi
        msgmerge --quiet --no-fuzzy-matching -o "$work/merged.po" "$po" "$work/kelpra.pot" || { status=1; continue; }
        stats=$(LC_ALL=C msgfmt --statistics --output-file=/dev/null "$work/merged.po" 2>&1)
        if [[ "$stats" == *fuzzy* || "$stats" == *untranslated* ]]; then
            echo "$po: $stats"
            msgattrib --only-fuzzy --no-obsolete "$work/merged.po" | sed -n 's/^msgid /  fuzzy: /p' | head -5
            msgattrib --untranslated --no-obsolete "$work/merged.po" | sed -n 's/^msgid /  untranslated: /p' | sed 1d | head -5
            status=1
        fi
        if grep -q '^#~' "$po"; then
            echo "$po: holds obsolete entries (tools/catalogs.sh drops them)"
            status=1
        fi
    done
    mkdir -p "$work/data"
    if make_data "$work/data"; then
        for f in "$DESKTOP" "$METAINFO"; do
            diff -q "$work/data/$(basename "$f")" "$f" >/dev/null ||
                { echo "$f is not up to date with its template and the catalogs (tools/catalogs.sh writes it)"; status=1; }
        done
    else
        status=1
    fi
    catalogs=(po/*.po)
    [ "$status" = 0 ] && echo "catalogs: template up to date, ${#catalogs[@]} catalogs complete"
    exit "$status"
    ;;
*)
    echo "usage: tools/catalogs.sh [--check | --new CODE]"
    exit 2
    ;;
esac
