#!/usr/bin/env bash
# Installs what is missing and builds the Debian package with Debian's
# hardening flags, in build/package/: configure, build, cpack (the `package`
# workflow of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

# dpkg-dev: dpkg-buildflags for the flags, dpkg-shlibdeps for the Depends;
# file: tells CPack which files are programs for dpkg-shlibdeps.
ensure_packages "${BUILD_PACKAGES[@]}" dpkg-dev file
rm -f build/package/wraithlex_*.deb
CMAKE_BUILD_PARALLEL_LEVEL="$(nproc)" cmake --workflow --preset package
ls build/package/wraithlex_*.deb
