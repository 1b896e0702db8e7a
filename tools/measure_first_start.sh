#!/usr/bin/env bash
# Time from a fresh clone to the program's first picture. Clones REV of this
# repository into a temporary folder, runs `make run` there under Xvfb and
# waits until the window shows the picture (the navy screen below the panel),
# then ends the program with a close request (SIGTERM).
# Prints: seconds to the window and to the picture, the wall and CPU seconds of
# `make run` up to the picture (the program's own CPU taken off), and the number
# of compiled sources. Packages already installed are only checked, so on a
# prepared machine this times the build, not the downloads.
# Needs xvfb and xdotool, as `make test` does, and python3.
# Usage: tools/measure_first_start.sh [REV] [JOBS]
set -euo pipefail
rev=${1:-HEAD}
jobs=${2:-$(nproc)}
repo=$(git -C "$(dirname "$0")" rev-parse --show-toplevel)
sha=$(git -C "$repo" rev-parse --verify "$rev^{commit}")
work=$(mktemp -d /tmp/kelpra-first-start.XXXXXX)
xvfb=
cleanup() { [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"; }
trap cleanup EXIT

now() { date +%s.%N; }
since() { awk -v a="$1" -v b="$(now)" 'BEGIN { printf "%.1f", b - a }'; }

. "$(dirname "$(realpath "$0")")/xvfb_display.sh"
start_xvfb 1280x1024x24 "$work" || { echo "Xvfb did not start" >&2; exit 1; }

t0=$(now)
git clone -q "$repo" "$work/kelpra"
git -C "$work/kelpra" checkout -q "$sha"
echo "clone: $(since "$t0") s (${sha:0:7})"

# The picture has come when the pixel below the panel at the bottom right is
# navy, read through Xlib (ctypes): no extra tool needed.
navy() {
    python3 - "$1" <<'PY'
import ctypes, sys
x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XGetImage.restype = ctypes.c_void_p
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XGetPixel.restype = ctypes.c_ulong
x11.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
x11.XSetErrorHandler(ignore)  # a window gone away: no picture, not a crash
dpy = x11.XOpenDisplay(None)
img = x11.XGetImage(dpy, int(sys.argv[1]), 790, 590, 1, 1, 0xFFFFFFFF, 2) if dpy else None
p = x11.XGetPixel(img, 0, 0) if img else 0
sys.exit(0 if img and (p >> 16 & 255, p >> 8 & 255, p & 255) == (0, 0, 60) else 1)
PY
}

t1=$(now)
/usr/bin/time -f "%e %U %S" -o "$work/time.txt" make -C "$work/kelpra" run JOBS="$jobs" >"$work/make.log" 2>&1 &
make_pid=$!
win=
while kill -0 "$make_pid" 2>/dev/null; do
    win=$(xdotool search --onlyvisible --name '^KELPRA ' 2>/dev/null | head -1 || true)
    [ -n "$win" ] && break
    sleep 0.05
done
[ -n "$win" ] || { tail -20 "$work/make.log"; echo "no window"; exit 1; }
t_window=$(since "$t1")
until navy "$win"; do sleep 0.05; done
t_picture=$(since "$t1")
app=$(xdotool getwindowpid "$win")
# The program's own CPU so far, in clock ticks, to take off the build's.
app_ticks=$(awk '{ print $14 + $15 }' "/proc/$app/stat")
kill -TERM "$app"
wait "$make_pid" || true
read -r wall user sys <"$work/time.txt"
sources=$(grep -c 'Building CXX object' "$work/make.log" || true)
awk -v w="$t_window" -v p="$t_picture" -v user="$user" -v sys="$sys" -v t="$app_ticks" \
    -v hz="$(getconf CLK_TCK)" -v s="$sources" -v j="$jobs" 'BEGIN {
    printf "make run -j%d: window after %s s, first picture after %s s\n", j, w, p
    printf "CPU of make run up to the picture: %.1f s (user + sys, the program'\''s own %.1f s taken off)\n",
           user + sys - t / hz, t / hz
    printf "compiled sources: %d\n", s
}'
