# Sourced by the scripts that run the program under Xvfb:
#   start_xvfb WxHxD FOLDER
# starts a server on a display it picks itself (so scripts running side by side
# never meet), sets xvfb to its process id and exports DISPLAY. FOLDER is a
# scratch folder of the caller's. Returns 1 when the server did not start.
start_xvfb() {
    Xvfb -displayfd 3 -screen 0 "$1" -nolisten tcp 3>"$2/xvfb-display" >/dev/null 2>&1 &
    xvfb=$!
    for _ in $(seq 100); do [ -s "$2/xvfb-display" ] && break; sleep 0.1; done
    [ -s "$2/xvfb-display" ] || return 1
    export DISPLAY=":$(head -n1 "$2/xvfb-display")"
}
