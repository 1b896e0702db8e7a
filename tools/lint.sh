#!/usr/bin/env bash
# The checks that keep the house as src/README.md draws it:
# - every C++ file of the project is formatted as .clang-format says, by
#   clang-format 14 (Debian 12's, which the Makefile's clang-format installs);
# - src/README.md lists the layers of KELPRA_LAYERS (cmake/layers.cmake), all
#   of them and in that order, and src/ has no other folder;
# - no file of src/ includes a header of a layer above its own: the layers are
#   the folders in the order of KELPRA_LAYERS, bottom up;
# - inside a layer, no files include each other in a circle.
# Usage: tools/lint.sh [--fix]   (--fix formats the files instead of checking)
# Prints what is wrong and exits 1; prints one line and exits 0 when all holds.
set -u
cd "$(dirname "$0")/.."
status=0
mapfile -t files < <(git ls-files '*.cpp' '*.h')

# One version: others break some lines otherwise, and the check would then
# pass or fail by the machine it runs on.
clang_format=clang-format-14
if ! "$clang_format" --version 2>/dev/null | grep -q 'version 14\.'; then
    echo "lint: needs $clang_format, the version the files are formatted with (apt-get install clang-format-14)"
    exit 1
fi

if [ "${1:-}" = "--fix" ]; then
    "$clang_format" -i "${files[@]}"
    exit 0
fi

if ! "$clang_format" --dry-run --Werror "${files[@]}" 2>/tmp/kelpra-lint.$$; then
    echo "not formatted as .clang-format says (make format mends it):"
    sed -n 's/^\([^ :]*\.\(cpp\|h\)\):[0-9]*:[0-9]*: .*/  \1/p' /tmp/kelpra-lint.$$ | sort -u
    status=1
fi
rm -f /tmp/kelpra-lint.$$

# The layer order: KELPRA_LAYERS, bottom up, one name a line (comments after #
# are skipped). src/README.md lists the same names in its lines "- `name/` — ...".
mapfile -t layers < <(awk '/^set\(KELPRA_LAYERS/ { on = 1; sub(/^set\(KELPRA_LAYERS/, "") }
    on { sub(/#.*/, ""); done = sub(/\).*/, ""); for (i = 1; i <= NF; i++) print $i; if (done) exit }' \
    cmake/layers.cmake)
if [ "${#layers[@]}" = 0 ]; then
    echo "cmake/layers.cmake: no list of layers (set(KELPRA_LAYERS ...)) found"
    exit 1
fi
mapfile -t readme_layers < <(sed -n 's/^- `\([a-z_]*\)\/`.*/\1/p' src/README.md)
if [ "${readme_layers[*]}" != "${layers[*]}" ]; then
    echo "src/README.md lists the layers as: ${readme_layers[*]}"
    echo "  KELPRA_LAYERS (cmake/layers.cmake): ${layers[*]}"
    status=1
fi
declare -A rank
for i in "${!layers[@]}"; do rank[${layers[$i]}]=$i; done
for layer in "${layers[@]}"; do
    [ -d "src/$layer" ] || { echo "KELPRA_LAYERS names $layer, which src/ does not have"; status=1; continue; }
    while IFS=: read -r file line text; do
        included=$(sed -n 's/^#include "\([a-z_]*\)\/.*/\1/p' <<<"$text")
        [ -n "$included" ] && [ -n "${rank[$included]+x}" ] || continue
        if [ "${rank[$included]}" -gt "${rank[$layer]}" ]; then
            echo "$file:$line: $layer/ includes $included/, a layer above it"
            status=1
        fi
    done < <(grep -n '^#include "' "src/$layer"/*.cpp "src/$layer"/*.h 2>/dev/null)
done
# Inside a layer, no files that include each other in a circle: a file's .h
# and .cpp count as one (box_layout.cpp including box_drawing.h and
# box_drawing.cpp including box_layout.h is such a circle). tsort names the
# files of each circle it meets.
for layer in "${layers[@]}"; do
    cycles=$(grep -H '^#include "'"$layer"'/' "src/$layer"/*.cpp "src/$layer"/*.h 2>/dev/null |
        sed -n 's|^src/'"$layer"'/\([a-z0-9_]*\)\.[a-z]*:#include "'"$layer"'/\([a-z0-9_]*\)\.h".*|\1 \2|p' |
        awk '$1 != $2' | tsort 2>&1 >/dev/null |
        awk '/contains a loop/ { if (c) print c; c = "" } /^tsort: [a-z0-9_]*$/ { c = c (c ? " " : "") $2 } END { if (c) print c }')
    while read -r circle; do
        [ -n "$circle" ] || continue
        echo "src/$layer/: files that include each other in a circle: $circle"
        status=1
    done <<<"$cycles"
done
for dir in src/*/; do
    name=$(basename "$dir")
    [ -n "${rank[$name]+x}" ] || { echo "src/$name/ is not in KELPRA_LAYERS (cmake/layers.cmake)"; status=1; }
done

[ "$status" = 0 ] &&
    echo "lint: ${#files[@]} files formatted, ${#layers[@]} layers include only downwards and without circles"
exit "$status"
