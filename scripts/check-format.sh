#!/usr/bin/env bash
# Checks that every C++ file is formatted as .clang-format says; lists the
# files that are not. With --fix, formats them instead.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

ensure_packages clang-format git

mapfile -t files < <(git ls-files '*.cpp' '*.h')
case "${1:-}" in
    "") clang-format --dry-run -Werror "${files[@]}" ;;
    --fix) clang-format -i "${files[@]}" ;;
    *) echo "usage: $0 [--fix]" >&2; exit 2 ;;
esac
