#!/usr/bin/env bash
# Plays a few moves of the built game the way a blind player hears them: a
# virtual desktop (X server, accessibility bus, window manager) with the
# Orca screen reader, speaking into a log instead of a sound card. Prints
# what Orca said, step by step. Not part of the tests: it takes about half a
# minute and the computer's moves are its own.
#   scripts/hear-game.sh           prints what was heard
#   scripts/hear-game.sh --inner   (used by itself inside the session)
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--inner" ]; then
    source scripts/deps.sh
    ensure_packages "${BUILD_PACKAGES[@]}" xvfb xauth dbus-daemon at-spi2-core openbox xdotool \
        libglib2.0-bin orca speech-dispatcher speech-dispatcher-espeak-ng libao-common
    build_preset release >/dev/null
    # A throwaway home: the player's own words and Orca settings stay as
    # they are.
    home=$(mktemp -d)
    trap 'rm -rf "$home"' EXIT
    mkdir -p "$home/run" && chmod 700 "$home/run"
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_CACHE_HOME=$home/.cache XDG_RUNTIME_DIR=$home/run LC_ALL=C.UTF-8
    export HEARD=$home/heard.txt
    : >"$HEARD"
    timeout 300 xvfb-run -a -s "-screen 0 1280x900x24" dbus-run-session -- "$0" --inner 2>/dev/null || true
    cat "$HEARD"
    exit 0
fi

# Inside the session. Everything started here is ended by its PID.
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap cleanup EXIT
step() { echo "### $*" >>"$HEARD"; }

# What a desktop does when the player turns the screen reader on.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
gsettings set org.gnome.desktop.a11y.applications screen-reader-enabled true 2>/dev/null || true
gsettings set org.gnome.desktop.interface toolkit-accessibility true 2>/dev/null || true

# Speech goes through speech-dispatcher to libao's silent driver: no sound
# card needed. Without a working output speech-dispatcher stops answering
# after the first few utterances.
cp -r /etc/speech-dispatcher "$HOME/speechd"
printf 'AudioOutputMethod "libao"\n' >>"$HOME/speechd/speechd.conf"
echo 'default_driver=null' >"$HOME/.libao"
speech-dispatcher -s -t 0 -C "$HOME/speechd" -L "$HOME" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do
    [ -S "$XDG_RUNTIME_DIR/speech-dispatcher/speechd.sock" ] && break
    sleep 0.1
done

scripts/orca-speech.py "$HEARD" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do
    grep -q "Screen reader on" "$HEARD" && break
    sleep 0.1
done
grep -q "Screen reader on" "$HEARD" || { echo "### Orca did not start" >>"$HEARD"; exit 1; }

step "the game starts"
build/release/src/wraithlex &
pids+=($!)
window=""
for _ in $(seq 50); do
    window=$(xdotool search --onlyvisible --name '^Wraithlex$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    sleep 0.2
done
[ -n "$window" ] || { echo "### the game window did not appear" >>"$HEARD"; exit 1; }
xdotool windowactivate --sync "$window"
sleep 3

step "the player types q after the fragment; the computer answers 2.5 s later"
xdotool type q
sleep 5
step "the player tabs to I Challenge! and presses Space"
xdotool key Tab
sleep 0.5
xdotool key Tab
sleep 0.5
xdotool key Tab
sleep 0.5
xdotool key space
sleep 4
step "F10 and Right through the menus, then Escape"
xdotool key F10
sleep 0.7
for _ in 1 2 3; do
    xdotool key Right
    sleep 0.7
done
xdotool key Escape
sleep 1
step "end"
