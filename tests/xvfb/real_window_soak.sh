#!/usr/bin/env bash
# The real program in a real window under Xvfb, given about twenty seconds of
# seeded random input (x11_soak: every command key, F11, Alt+Enter, PrintScreen, F8,
# the keypad, clicks, drags, resizes). It must outlive the input, end with status 0
# on a close request, print no sanitizer report, and write its screenshots into the
# user's pictures folder only (a temporary home here).
# Usage: real_window_soak.sh KELPRA_BINARY X11_SOAK_BINARY [SECONDS]
# KELPRA_SOAK_SEED=N replays a run's actions; by default each run draws a new seed.
set -u
kelpra=$(realpath "$1") soak=$(realpath "$2") seconds=${3:-${KELPRA_SOAK_SECONDS:-20}}
seed=${KELPRA_SOAK_SEED:-$(od -An -N4 -tu4 /dev/urandom | tr -d ' ')}
tmp=$(mktemp -d "${TMPDIR:-/tmp}/kelpra-soak.XXXXXX")
app='' xvfb=''

cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null
    [ -n "${KELPRA_SOAK_KEEP:-}" ] && cp -r "$tmp" "$KELPRA_SOAK_KEEP"
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP
fail() {
    echo "FAIL: $*"
    echo "seed $seed (replay: KELPRA_SOAK_SEED=$seed $0 $kelpra $soak $seconds)"
    [ -s "$tmp/soak.log" ] && { echo "--- last actions"; tail -n 40 "$tmp/soak.log"; }
    [ -s "$tmp/stderr" ] && { echo "--- program's standard error"; head -c 20000 "$tmp/stderr"; }
    exit 1
}

. "$(dirname "$(realpath "$0")")/../../tools/xvfb_display.sh"
start_xvfb 1920x1200x24 "$tmp" || fail "Xvfb did not start"

# A home of its own: the user-dirs file names the pictures folder; the program
# runs in an empty folder, so a screenshot written anywhere else shows.
mkdir -p "$tmp/home/.config" "$tmp/home/Bilder" "$tmp/cwd"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$tmp/home/.config/user-dirs.dirs"
# The sanitized build's leak check leaves out what libdbus keeps after SDL_Quit.
export LSAN_OPTIONS="${LSAN_OPTIONS:+$LSAN_OPTIONS:}suppressions=$(dirname "$(realpath "$0")")/lsan.supp"
# --lang=fr: y is then the only yes, which the soak keeps from the exit prompt.
(cd "$tmp/cwd" && HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" exec "$kelpra" --lang=fr) \
    >"$tmp/stdout" 2>"$tmp/stderr" &
app=$!

"$soak" "$app" "$seconds" "$seed" >"$tmp/soak.log" 2>&1 || fail "the input did not run to its end"
for _ in $(seq 200); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "program still running 20 s after the close request"
wait "$app"; status=$?
app=''
[ "$status" = 0 ] || fail "exit status $status"
grep -qE 'ERROR: [A-Za-z]+Sanitizer|runtime error:|SUMMARY: [A-Za-z]+Sanitizer' "$tmp/stderr" &&
    fail "sanitizer report"
[ -z "$(ls -A "$tmp/cwd")" ] || fail "files written outside the pictures folder: $(ls -A "$tmp/cwd")"
shots=$(grep -c '\.png$' "$tmp/stdout")
while read -r path; do
    case "$path" in "$tmp/home/Bilder/"kelpra-*.png) [ -s "$path" ] || fail "no screenshot at $path" ;; esac
done <"$tmp/stdout"
[ "$(ls "$tmp/home/Bilder" | wc -l)" = "$shots" ] || fail "$shots screenshots printed, $(ls "$tmp/home/Bilder" | wc -l) in the folder"
echo "real-window soak: seed $seed, $(grep -c '^ *[0-9.]* ' "$tmp/soak.log") actions in $seconds s, $shots screenshots, exit status 0, no sanitizer report"
