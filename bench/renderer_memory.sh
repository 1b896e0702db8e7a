#!/usr/bin/env bash
# Memory of the real program under Xvfb for each renderer choice: VmRSS and its
# peak after SECONDS (default 6) of the automatic show, one run per choice.
# The automatic choice should hold what the software renderer holds wherever
# OpenGL is a software rasteriser (the probe's driver stays in its child).
# Usage: bench/renderer_memory.sh [KELPRA_BINARY] [SECONDS]
set -u
kelpra=${1:-build/app/kelpra} seconds=${2:-6}
home=$(mktemp -d) || exit 1
. "$(dirname "$(realpath "$0")")/../tools/xvfb_display.sh"
xvfb=
trap 'kill $xvfb 2>/dev/null; rm -rf "$home"' EXIT
start_xvfb 1280x1024x24 "$home" || { echo "Xvfb did not start" >&2; exit 1; }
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
