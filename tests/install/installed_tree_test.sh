#!/usr/bin/env bash
# The installed tree, as a desktop and a user meet it: `cmake --install` into a
# temporary DESTDIR puts down the program and its desktop files and nothing else;
# the desktop entry and the AppStream metadata pass their validators; the man
# page formats without warnings; the versions agree; the scalable icon is the
# window icon's twin; and the installed program starts under Xvfb, carries the
# window icon and the class the desktop entry's StartupWMClass names, and ends
# with status 0 on a close request. Leaves nothing behind.
# Usage: installed_tree_test.sh CMAKE BUILD_DIR APP_ID X11_PROBE WINDOW_ICON_TWIN
set -u
cmake=$1 build=$2 app_id=$3 probe=$4 twin=$5
tmp=$(mktemp -d) || exit 1
app="" xvfb=""
cleanup() {
    [ -n "$app" ] && kill "$app" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The package's prefix; DESTDIR keeps it inside the temporary folder.
DESTDIR="$tmp/root" "$cmake" --install "$build" --prefix /usr >"$tmp/install.log" 2>&1 ||
    { cat "$tmp/install.log"; fail "cmake --install failed"; }
prefix=$tmp/root/usr

expected="bin/kelpra
share/applications/$app_id.desktop
share/doc/kelpra/copyright
share/icons/hicolor/scalable/apps/$app_id.svg
share/man/man1/kelpra.1.gz
share/metainfo/$app_id.metainfo.xml"
installed=$(cd "$prefix" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the list:
$(diff <(echo "$expected") <(echo "$installed"))"
[ -z "$(find "$tmp/root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "something installed outside the prefix"
[ -x "$prefix/bin/kelpra" ] || fail "the program is not executable"

# Validators: errors and warnings fail; hints and pedantic notes do not.
desktop=$prefix/share/applications/$app_id.desktop
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
echo "$out" | grep -E ': (error|warning):' && fail "desktop-file-validate reports problems"
[ -n "$out" ] && echo "desktop-file-validate: $out"
appstreamcli validate --no-net "$prefix/share/metainfo/$app_id.metainfo.xml" || fail "appstreamcli validate"
# The tree as a whole: the launchable desktop entry must be there too.
appstreamcli validate-tree --no-net "$prefix" || fail "appstreamcli validate-tree"

warnings=$(zcat "$prefix/share/man/man1/kelpra.1.gz" | groff -man -ww -z 2>&1)
[ -z "$warnings" ] || fail "man page: $warnings"

# One version everywhere: the program, the metadata's release, the man page.
version=$("$prefix/bin/kelpra" --version) || fail "kelpra --version failed"
version=${version#kelpra }
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the metainfo has no release $version"
zcat "$prefix/share/man/man1/kelpra.1.gz" | grep -q "^\.TH KELPRA 1 .*\"KELPRA $version\"" ||
    fail "the man page is not of version $version"

# The desktop icon draws what the window icon draws.
svg=$prefix/share/icons/hicolor/scalable/apps/$app_id.svg
for size in 64 256; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$tmp/svg$size.png" || fail "rsvg-convert cannot draw the icon"
    "$twin" compare "$tmp/svg$size.png" || fail "the scalable icon and the window icon differ at $size px"
done

# The installed program in a real window. Xvfb picks a free display itself.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$tmp/xvfb.log" 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$tmp/display" ] && break; sleep 0.05; done
disp=$(head -n1 "$tmp/display")
[ -n "$disp" ] || { cat "$tmp/xvfb.log"; fail "Xvfb did not start"; }
export DISPLAY=":$disp"

# Without a class of the user's own, which the program leaves alone.
env -u SDL_VIDEO_X11_WMCLASS "$prefix/bin/kelpra" >"$tmp/kelpra.log" 2>&1 &
app=$!
read -r win _ _ < <("$probe" find "KELPRA $version ZT 800x600") || { cat "$tmp/kelpra.log"; fail "no window"; }
# The window may be found while it is still being set up: its icon comes soon after.
for _ in $(seq 40); do
    icon=$(xprop -id "$win" _NET_WM_ICON 2>/dev/null | head -n1)
    case $icon in *"Icon (64 x 64)"*) break ;; esac
    sleep 0.05
done
case $icon in *"Icon (64 x 64)"*) ;; *) fail "the window has no 64 x 64 icon: $icon" ;; esac
# Docks group the window with its launcher by the class, WM_CLASS's second string.
startup_class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
[ -n "$startup_class" ] || fail "the desktop entry names no StartupWMClass"
wm_class=$(xprop -id "$win" WM_CLASS 2>/dev/null)
case $wm_class in *", \"$startup_class\"") ;; *) fail "the window's class ($wm_class) is not StartupWMClass=$startup_class" ;; esac
"$probe" close "$win"
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && fail "the installed program still runs after the close request"
wait "$app"
status=$?
app=""
[ "$status" = 0 ] || { cat "$tmp/kelpra.log"; fail "exit status $status"; }
echo "installed tree: files, validators, man page, versions, icon twins, window, its class and close all right"
