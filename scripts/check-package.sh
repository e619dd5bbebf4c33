#!/usr/bin/env bash
# Checks the Debian package as a distribution would: builds it with
# scripts/package.sh, then runs lintian, hardening-check and the desktop
# validators on it, and fails on any error or warning.
#   scripts/check-package.sh            build and check the package
#   scripts/check-package.sh --install  also install it with apt-get, start
#                                       it under a virtual X server, and
#                                       remove it again (replaces an
#                                       installed wraithlex)
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

install=false
case "${1:-}" in
    "") ;;
    --install) install=true ;;
    *) echo "usage: $0 [--install]" >&2; exit 2 ;;
esac

ensure_packages lintian devscripts appstream desktop-file-utils
$install && ensure_packages xvfb xauth

scripts/package.sh
deb=$(ls build/package/wraithlex_*.deb)
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

failed=()
# check NAME COMMAND...: runs one check, notes its failure and goes on.
check() {
    local name=$1
    shift
    echo "== $name"
    if ! "$@"; then
        failed+=("$name")
    fi
}

# silent COMMAND...: fails when the command fails or prints anything, for
# tools whose warnings leave the exit status at 0.
silent() {
    local output
    output=$("$@" 2>&1) || { echo "$output"; return 1; }
    [ -z "$output" ] || { echo "$output"; return 1; }
}

# Every tag counts, the informational and pedantic ones too; the package's
# own overrides silence the few that are wrong.
check lintian lintian --pedantic -I --fail-on error,warning,info,pedantic "$deb"
# Control-flow protection needs C start-up files built for it, and Debian
# 12's (libc6-dev) are not: no program built there can pass that check.
check hardening-check hardening-check --nocfprotection "$root/usr/games/wraithlex"
check appstream appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml
check desktop-entry silent desktop-file-validate "$root"/usr/share/applications/*.desktop
check manual-page silent sh -c 'MANWIDTH=80 man --warnings -l "$1" >/dev/null' sh \
    "$root/usr/share/man/man6/wraithlex.6.gz"

# Installs the package, starts the game and removes the package again.
install_start_remove() {
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "./$deb" || return 1
    # A user's PATH has /usr/games, so the desktop entry's Exec finds it.
    [ "$(env PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games \
        sh -c 'command -v wraithlex')" = /usr/games/wraithlex ] || return 1
    # The game starts and is still running a few seconds later.
    local home
    home=$(mktemp -d)
    xvfb-run -a env HOME="$home" XDG_CONFIG_HOME="$home/.config" QT_QPA_PLATFORM=xcb sh -c '
        /usr/games/wraithlex & game=$!
        sleep 3
        kill -0 $game && kill $game' || { rm -rf "$home"; return 1; }
    rm -rf "$home"
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q wraithlex || return 1
    # Removed cleanly: none of the package's files is left.
    local left
    left=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\.||' |
        while read -r file; do [ ! -e "$file" ] || echo "$file"; done)
    [ -z "$left" ] || { echo "left after removal: $left"; return 1; }
}
$install && check install-start-remove install_start_remove

if [ ${#failed[@]} -ne 0 ]; then
    echo "FAILED: ${failed[*]}" >&2
    exit 1
fi
echo "The package passes: $deb"
