#!/usr/bin/env bash
# kelpra-script as a user meets it: a script that is a folder (as FILE or as
# standard input) is refused with status 2, and `shot` on a full filesystem
# fails with the reason and leaves the old picture or none, never part of one.
# The full filesystem is a tiny tmpfs mounted in a private user and mount
# namespace; where those cannot be had that part is skipped (status 77).
# Usage: kelpra_script_test.sh KELPRA_SCRIPT_BINARY
set -u
script=$(realpath "$1")
tmp=$(mktemp -d) || exit 1
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

out=$("$script" "$tmp" 2>&1); rc=$?
[ $rc -eq 2 ] || fail "a folder as FILE: status $rc"
[ "$out" = "kelpra-script: $tmp: a folder, not a script" ] || fail "a folder as FILE said: $out"
out=$("$script" <"$tmp" 2>&1); rc=$?
[ $rc -eq 2 ] || fail "a folder as standard input: status $rc"
[ "$out" = "kelpra-script: standard input: a folder, not a script" ] || fail "standard input said: $out"

full="$tmp/full"
mkdir "$full"
if ! unshare -rm true 2>/dev/null; then
    echo "SKIP: no user and mount namespaces for a full filesystem"
    exit 77
fi
# In the namespace: a 64 KiB tmpfs holding an old picture, filled to the last byte.
unshare -rm bash -c '
    full=$1 script=$2
    mount -t tmpfs -o size=64k tmpfs "$full" || exit 77
    printf old >"$full/old.png"
    dd if=/dev/zero of="$full/filler" bs=1k 2>/dev/null
    for name in new.png old.png; do
        err=$(printf "shot %s\n" "$full/$name" | "$script" 2>&1 >/dev/null); rc=$?
        [ $rc -eq 2 ] || { echo "FAIL: shot $name on a full disk: status $rc"; exit 1; }
        case $err in
            *"cannot write $full/$name: No space left on device"*) ;;
            *) echo "FAIL: shot $name said: $err"; exit 1 ;;
        esac
    done
    [ "$(ls -A "$full" | sort | tr "\n" " ")" = "filler old.png " ] ||
        { echo "FAIL: left behind: $(ls -A "$full")"; exit 1; }
    [ "$(cat "$full/old.png")" = old ] || { echo "FAIL: the old picture changed"; exit 1; }
    rm "$full/filler"
    printf "shot %s\n" "$full/old.png" | "$script" || { echo "FAIL: shot with room"; exit 1; }
    [ "$(head -c 4 "$full/old.png" | tail -c 3)" = PNG ] || { echo "FAIL: no PNG written with room"; exit 1; }
' bash "$full" "$script"
rc=$?
[ $rc -eq 0 ] || exit $rc
echo "ok"
