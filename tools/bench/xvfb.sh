# shellcheck shell=bash
# start_xvfb WxH FOLDER: starts a virtual X display of that size, keeping its screen in FOLDER/Xvfb_screen0,
# and points DISPLAY at it; display_pid is its process. The game is then started as a player would have it,
# with its sound written to FOLDER/sound and its progress kept in FOLDER/data.
start_xvfb() {
    local size=$1 folder=$2
    Xvfb -displayfd 3 -noreset -nolisten tcp -nocursor -screen 0 "${size}x24" -fbdir "$folder" \
        3>"$folder/display" 2>"$folder/xvfb.log" &
    display_pid=$!
    until [ "$(tail -c 1 "$folder/display" | wc -l)" = 1 ]; do # the number, and its newline
        if ! kill -0 "$display_pid" 2>/dev/null; then
            cat "$folder/xvfb.log" >&2
            return 1
        fi
        sleep 0.05
    done
    DISPLAY=":$(cat "$folder/display")"
    export DISPLAY
    export XDG_DATA_HOME="$folder/data" SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$folder/sound"
    unset WAYLAND_DISPLAY SDL_VIDEODRIVER
}
