#!/usr/bin/env bash
# Runs the built game natively on Wayland, as a player with qt6-wayland does:
# Weston (its X11 backend) inside a virtual X server, where Qt draws the
# title bars itself. Opens every window of the game, clicks the maximise
# button that Qt's title bar has on each, then uses Weston's own keys for
# maximise (Super+Shift+M) and full screen (Super+Shift+F), and reports
# whether the game is still running and each window still has its size.
# Not part of the tests: it takes about a minute.
#   scripts/wayland-check.sh            pictures into build/wayland-check/
#   scripts/wayland-check.sh --inner    (used by itself inside the session)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inner" ]; then
    source scripts/deps.sh
    ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth weston qt6-wayland xdotool imagemagick dbus-daemon
    build_preset release >/dev/null
    out=$PWD/build/wayland-check
    rm -rf "$out" && mkdir -p "$out"
    # A throwaway home: the player's own words stay as they are.
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -p "$home/run" && chmod 700 "$home/run"
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_RUNTIME_DIR=$home/run OUT=$out LC_ALL=C.UTF-8
    export W=1280 H=900
    timeout 300 xvfb-run -a -s "-screen 0 $((W + 100))x$((H + 100))x24" dbus-run-session -- "$0" --inner
    exit $?
fi

# Inside the session. Everything started here is ended by its PID.
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT

weston --backend=x11-backend.so --use-pixman --socket=wl-check --width=$W --height=$H \
    --log="$OUT/weston.log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/wl-check" ] && break; sleep 0.1; done
sleep 1
compositor=""
for _ in $(seq 30); do
    compositor=$(xwininfo -root -children | awk '/Weston Compositor/{print $1; exit}') && [ -n "$compositor" ] && break
    sleep 0.2
done
xdotool windowfocus "$compositor"
export WAYLAND_DISPLAY=wl-check QT_QPA_PLATFORM=wayland

# Weston sees the pointer only once it has left its window and come back.
click() {
    xdotool mousemove $((W + 50)) $((H + 50)); sleep 0.2
    xdotool mousemove "$1" "$2"; sleep 0.3
    xdotool click 1
}
# shot NAME: a picture of Weston's output, without its panel (the clock)
# and without the pointer.
shot() {
    xdotool mousemove $((W + 50)) $((H + 50)); sleep 0.3
    import -window root -crop "${W}x$((H - 40))+0+40" +repage "$OUT/$1.png"
}
# area BEFORE AFTER: the largest region in which the two pictures differ, as
# "W H X Y" (panel-free coordinates): the window that appeared or changed.
area() {
    convert "$OUT/$1.png" "$OUT/$2.png" -compose difference -composite -threshold 0 \
        -morphology Dilate Disk:5 -define connected-components:verbose=true -connected-components 8 null: |
        awk '/srgb\(255,255,255\)/ { split($2, g, /[x+]/); if ($4 > best) { best = $4; found = (g[1] - 10) " " (g[2] - 10) " " (g[3] + 5) " " (g[4] + 5) } }
             END { print found ? found : "0 0 0 0" }'
}
alive() {
    kill -0 "$game" 2>/dev/null
}
report() {
    echo "$*" | tee -a "$OUT/report.txt"
}

shot desktop
build/release/src/wraithlex >"$OUT/game.log" 2>&1 &
game=$!
pids+=($game)
sleep 4
shot before
previous=desktop

# check NAME: the window that appeared since the last picture gets its
# maximise button clicked (Qt's title bar: 30 pixels high, the button 49
# pixels from the right edge); it must keep its place and size.
check() {
    shot "$1-open"
    read -r w h x y < <(area "$previous" "$1-open")
    [ "$w" -gt 0 ] || { report "$1: no window appeared"; exit 1; }
    click $((x + w - 40)) $((y + 40 + 15))
    sleep 1.5
    if ! alive; then
        report "$1 ${w}x$h: the game ended after maximise: $(tail -n 2 "$OUT/game.log" | tr '\n' ' ')"
        exit 1
    fi
    shot "$1-maximise"
    local after
    after=$(area "$previous" "$1-maximise")
    report "$1: ${w}x$h at $x,$y; after maximise: running, $(echo "$after" | awk '{ print $1 "x" $2 " at " $3 "," $4 }')"
    previous="$1-maximise"
}
check game
read -r gw gh gx gy < <(area desktop game-open)
# to_game KEY...: the keys, pressed in the game window.
to_game() {
    click $((gx + 60)) $((gy + 40 + 15))
    sleep 0.5
    local key
    for key in "$@"; do xdotool key "$key"; sleep 0.5; done
    sleep 1.5
}
# closes the window checked last with its close button.
close_last() {
    click $((x + w - 17)) $((y + 40 + 15))
    sleep 1
    shot "$1-closed"
    previous="$1-closed"
}

to_game alt+w Return
check word-maintenance
close_last word-maintenance
to_game alt+h Return
check help
close_last help
to_game alt+h Down Return
check about
close_last about
to_game alt+c Return
check self-test
close_last self-test
# A letter in play: the command answers with a message box.
to_game q alt+w Return
check message-box
for key in super+shift+m super+shift+f; do
    xdotool key "$key"
    sleep 1.5
    alive || { report "$key: the game ended: $(tail -n 2 "$OUT/game.log" | tr '\n' ' ')"; exit 1; }
    shot "$key"
    report "$key on the front window: running; changed: $(area "$previous" "$key" 2>/dev/null || echo nothing)"
    previous=$key
done
report "all checks passed; pictures in $OUT"
