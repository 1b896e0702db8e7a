#!/usr/bin/env bash
# The program in a real window under Xvfb: it starts, its window has the
# 800 x 600 mode's title and size, the screen outside the animation is navy, F8
# saves a screenshot into the pictures folder (a temporary home here) and the
# title the desktop shows (_NET_WM_NAME, UTF-8) says where, and a close request
# from the window manager's close box ends it with status 0.
# Usage: real_window_test.sh KELPRA_BINARY X11_PROBE_BINARY [SHOT.png]
set -u
kelpra=$1 probe=$2 shot=${3:-}
home=$(mktemp -d) || exit 1
fail() { echo "FAIL: $*"; kill "$app" "$xvfb" 2>/dev/null; rm -rf "$home"; exit 1; }

. "$(dirname "$(realpath "$0")")/../../tools/xvfb_display.sh"
app= xvfb=
start_xvfb 1280x1024x24 "$home" || fail "Xvfb did not start"

mkdir -p "$home/Pictures"
# --lang=fr: the program's own notice below, whatever language the desktop has.
HOME=$home XDG_CONFIG_HOME=$home/.config "$kelpra" --lang=fr >/tmp/kelpra-real-window.$$.log 2>&1 &
app=$!
read -r win w h < <("$probe" find "KELPRA 7.2.4b ZT 800x600") || fail "no window with the mode-4 title"
[ "$w" = 800 ] && [ "$h" = 600 ] || fail "window is ${w}x${h}, not 800x600"
sleep 1
[ -n "$shot" ] && "$probe" shot "$win" "$shot"
# Below the panel, at the bottom right, the screen is navy (0, 0, 60).
rgb=$("$probe" pixel "$win" 790 590)
[ "$rgb" = "0 0 60" ] || fail "bottom-right pixel is '$rgb', not navy"
# XTEST, as a keyboard types it; xdotool's own locale must read the UTF-8 title.
xdotool mousemove --window "$win" 400 300 key F8
for _ in $(seq 40); do
    saved=$(ls "$home/Pictures")
    title=$(LC_ALL=C.UTF-8 xprop -id "$win" -notype _NET_WM_NAME 2>/dev/null)
    case $title in *" — image enregistrée : ~/Pictures/$saved\"") [ -n "$saved" ] && break ;; esac
    sleep 0.05
done
case $saved in kelpra-*.png) ;; *) fail "F8 saved no screenshot in the pictures folder: '$saved'" ;; esac
case $title in *"KELPRA 7.2.4b ZT 800x600 — image enregistrée : ~/Pictures/$saved\"") ;;
    *) fail "the title does not say where F8 saved the picture: $title" ;; esac
"$probe" close "$win"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "program still running after the close request"
wait "$app"; status=$?
kill "$xvfb" 2>/dev/null
rm -rf "$home"
[ "$status" = 0 ] || { cat /tmp/kelpra-real-window.$$.log; fail "exit status $status"; }
rm -f /tmp/kelpra-real-window.$$.log
echo "real window: title, size, navy screen, F8 and its title notice, close request all right"
