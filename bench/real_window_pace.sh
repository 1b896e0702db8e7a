#!/usr/bin/env bash
# Passes per second and CPU of the program (and of the X server) in a real
# window under Xvfb with a window manager (openbox), in three window states:
# the 800 x 600 window, maximised and full screen, each during the automatic
# show, after SPACE and the introduction (delay 1) and at delay 0.
# Usage: bench/real_window_pace.sh KELPRA_BINARY [SECONDS] [-- PROGRAM OPTIONS...]
# Needs Xvfb, openbox and xdotool. Prints one table row per state.
set -u
kelpra=$1; secs=${2:-10}; shift; [ $# -gt 0 ] && shift
[ "${1:-}" = "--" ] && shift
opts=("$@")
hz=$(getconf CLK_TCK)

home=$(mktemp -d)
. "$(dirname "$(realpath "$0")")/../tools/xvfb_display.sh"
start_xvfb 1920x1080x24 "$home" || { echo "Xvfb did not start" >&2; exit 1; }
openbox >/dev/null 2>&1 &
wm=$!
sleep 1
trap 'kill $wm $xvfb 2>/dev/null; rm -rf "$home"' EXIT

ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

# measure LABEL PID LOG: passes/s from the program's own counter, CPU over $secs.
measure() {
    local label=$1 pid=$2 log=$3
    local a0 x0 a1 x1 lines
    lines=$(wc -l <"$log")
    a0=$(ticks "$pid"); x0=$(ticks "$xvfb")
    sleep "$secs"
    a1=$(ticks "$pid"); x1=$(ticks "$xvfb")
    local rates
    rates=$(tail -n +"$((lines + 1))" "$log" | sed -n 's/^kelpra: \([0-9]*\) passes\/s$/\1/p' | tr '\n' ' ')
    printf '| %-34s | %-18s | %5.1f %% | %5.1f %% |\n' "$label" "$rates" \
        "$(echo "($a1 - $a0) * 100 / $hz / $secs" | bc -l)" "$(echo "($x1 - $x0) * 100 / $hz / $secs" | bc -l)"
}

run_state() {
    local state=$1 log="$home/log.$1"
    local extra=()
    [ "$state" = "full screen" ] && extra=(--fullscreen)
    HOME=$home KELPRA_PASS_RATE=1 "$kelpra" "${extra[@]}" "${opts[@]}" 2>"$log" >/dev/null &
    local pid=$!
    local win=""
    for _ in $(seq 100); do
        win=$(xdotool search --name "KELPRA" 2>/dev/null | head -1)
        [ -n "$win" ] && break
        sleep 0.1
    done
    [ -z "$win" ] && { echo "no window"; kill $pid; return; }
    if [ "$state" = "maximised" ]; then
        xdotool windowstate --add MAXIMIZED_VERT,MAXIMIZED_HORZ "$win" 2>/dev/null ||
            xdotool windowsize "$win" 1920 1080
    fi
    sleep 2
    local geom
    geom=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: //p')
    measure "$state ($geom), automatic show" "$pid" "$log"
    xdotool windowactivate --sync "$win" 2>/dev/null; xdotool key --window "$win" space
    sleep 3
    measure "$state ($geom), after the intro" "$pid" "$log"
    xdotool key --window "$win" w   # the delay from its start value 1 to 0
    sleep 1
    measure "$state ($geom), dly 0" "$pid" "$log"
    kill $pid; wait $pid 2>/dev/null
}

echo "| state | passes/s (each 5 s) | program CPU | X CPU |"
echo "|---|---|---:|---:|"
for state in window maximised "full screen"; do run_state "$state"; done
