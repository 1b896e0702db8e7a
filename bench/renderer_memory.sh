#!/usr/bin/env bash
# Memory of the real program under Xvfb for each renderer choice: VmRSS and its
# peak after SECONDS (default 6) of the automatic show, one run per choice.
# The automatic choice should hold what the software renderer holds wherever
# OpenGL is a software rasteriser (the probe's driver stays in its child).
# Usage: bench/renderer_memory.sh [KELPRA_BINARY] [SECONDS]
set -u
kelpra=${1:-build/app/kelpra} seconds=${2:-6}
home=$(mktemp -d) || exit 1
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$home/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
for _ in $(seq 50); do [ -s "$home/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$home/display")"
for choice in software auto accelerated; do
    if [ $choice = auto ]; then
        env HOME="$home" "$kelpra" 2>/dev/null &
    else
        env HOME="$home" KELPRA_RENDERER=$choice "$kelpra" 2>/dev/null &
    fi
    app=$!
    sleep "$seconds"
    printf '%-12s %s\n' "$choice" "$(grep -E 'VmRSS|VmHWM' /proc/$app/status | tr -s ' \t\n' ' ')"
    kill $app
    wait $app 2>/dev/null
done
