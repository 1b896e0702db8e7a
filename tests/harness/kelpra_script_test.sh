#!/usr/bin/env bash
# kelpra-script as a user meets it: a script that is a folder (as FILE or as
# standard input) is refused with status 2; a file size limit fails a picture
# and a recording with status 2 and leaves nothing; a signal or a closed pipe
# during a recording removes its hidden file; `shot` on a full filesystem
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

# A file size limit (ulimit -f) is a failed write like a full disk: status 2,
# the reason said, and nothing left behind (no picture cut short, no hidden file).
limited="$tmp/limited"
mkdir "$limited"
for script_text in "shot $limited/a.png" "key SPACE
record $limited/a.gif
wait 3000
stop"; do
    err=$( (ulimit -f 4; printf '%s\n' "$script_text" | "$script") 2>&1 >/dev/null); rc=$?
    [ $rc -eq 2 ] || fail "under ulimit -f ($script_text): status $rc: $err"
    case $err in *"File too large"*) ;; *) fail "under ulimit -f said: $err" ;; esac
    [ -z "$(ls -A "$limited")" ] || fail "under ulimit -f left: $(ls -A "$limited")"
done

# PrintScreen and F9 into a pictures folder (the home folder here) under the
# same limit: the run goes on to its end, the failed recording fails it, and
# no picture cut short is left there.
err=$( (ulimit -f 4; printf 'key SPACE\nframes 20\nkey PrintScreen\nkey F9\nwait 3000\nframes 2\n' |
        HOME="$limited" XDG_CONFIG_HOME="$limited" "$script") 2>&1 >/dev/null); rc=$?
[ $rc -eq 2 ] || fail "PrintScreen and F9 under ulimit -f: status $rc: $err"
case $err in *"end of script: $limited: File too large") ;; *) fail "F9 under ulimit -f ended with: $err" ;; esac
case $err in *"screenshot not saved"*"File too large"*) ;; *) fail "PrintScreen under ulimit -f said: $err" ;; esac
case $err in *"recording not saved"*"File too large"*) ;; *) fail "F9 under ulimit -f said: $err" ;; esac
[ -z "$(ls -A "$limited")" ] || fail "PrintScreen and F9 under ulimit -f left: $(ls -A "$limited")"

# What a message echoes of its input reaches the terminal escaped.
esc=$(printf '\033')
err=$(printf 'key SPACE\nrecord %s/%s[2Jgone/r.gif\nframes 3\nstop\n' "$tmp" "$esc" | "$script" 2>&1 >/dev/null)
case $err in *"$esc"*) fail "a raw escape reached the terminal: $err" ;; *'\x1B[2Jgone'*) ;; *) fail "said: $err" ;; esac
err=$("$script" "$tmp/${esc}[2J" 2>&1)
case $err in *"$esc"*) fail "a raw escape in the file name reached the terminal" ;; esac

# A signal during `record ... wait` removes the hidden file, and the tool ends
# as the signal asks. Job control, so that a background job may get SIGINT.
set -m
signalled="$tmp/signalled"
mkdir "$signalled"
for sig in TERM INT HUP; do
    printf 'key SPACE\nrecord %s/r.gif\nwait 600000\n' "$signalled" | "$script" >/dev/null 2>&1 &
    pid=$!
    for _ in $(seq 100); do [ -n "$(ls -A "$signalled")" ] && break; sleep 0.1; done
    [ -n "$(ls -A "$signalled")" ] || fail "SIG$sig: no recording began"
    kill -s "$sig" "$pid" 2>/dev/null
    wait "$pid"; rc=$?
    [ $rc -eq $((128 + $(kill -l "$sig"))) ] || fail "SIG$sig: status $rc"
    [ -z "$(ls -A "$signalled")" ] || fail "SIG$sig left: $(ls -A "$signalled")"
done
# A closed pipe on standard output: the same.
{ printf 'key SPACE\nrecord %s/r.gif\nwait 500\n' "$signalled"; for _ in $(seq 200); do echo dump; done
  echo "wait 600000"; } | "$script" | true
rc=${PIPESTATUS[1]}
[ $rc -eq 141 ] || fail "closed pipe: status $rc"
[ -z "$(ls -A "$signalled")" ] || fail "closed pipe left: $(ls -A "$signalled")"
set +m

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
