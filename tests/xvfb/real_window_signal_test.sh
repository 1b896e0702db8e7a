#!/usr/bin/env bash
# The program in a real window under Xvfb, recording (F9), ended by a signal:
# SIGHUP (its terminal closed), SIGTERM and SIGINT (Ctrl-C) each remove the
# recording's hidden file and end the program as the signal asks.
# Usage: real_window_signal_test.sh KELPRA_BINARY X11_PROBE_BINARY
set -u
kelpra=$1 probe=$2
home=$(mktemp -d) || exit 1
app= xvfb=
fail() { echo "FAIL: $*"; kill "$app" "$xvfb" 2>/dev/null; rm -rf "$home"; exit 1; }

. "$(dirname "$(realpath "$0")")/../../tools/xvfb_display.sh"
start_xvfb 1280x1024x24 "$home" || fail "Xvfb did not start"
mkdir -p "$home/Pictures"
set -m  # job control: a background job may get SIGINT, as from a terminal
for sig in HUP TERM INT; do
    HOME=$home XDG_CONFIG_HOME=$home/.config "$kelpra" >/dev/null 2>&1 &
    app=$!
    read -r win _ < <("$probe" find "KELPRA 7.2.4b ZT 800x600") || fail "SIG$sig: no window"
    xdotool mousemove --window "$win" 400 300 key F9
    for _ in $(seq 100); do [ -n "$(ls -A "$home/Pictures")" ] && break; sleep 0.05; done
    case $(ls -A "$home/Pictures") in .*.tmp) ;; *) fail "SIG$sig: no recording began: $(ls -A "$home/Pictures")" ;; esac
    sleep 0.5
    kill -s "$sig" "$app"
    wait "$app"; status=$?
    [ "$status" = $((128 + $(kill -l "$sig"))) ] || fail "SIG$sig: exit status $status"
    [ -z "$(ls -A "$home/Pictures")" ] || fail "SIG$sig left: $(ls -A "$home/Pictures")"
done
kill "$xvfb" 2>/dev/null
rm -rf "$home"
echo "real window: SIGHUP, SIGTERM and SIGINT while recording leave no hidden file"
