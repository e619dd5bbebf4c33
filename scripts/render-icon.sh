#!/usr/bin/env bash
# Renders the icon into the PNG sizes that the windows use. Qt's base image
# formats cannot read SVG, so the PNGs are committed; run this again only
# after changing an SVG. 16 and 24 pixels have designs of their own, simpler
# and drawn for their pixel grid; the larger sizes come from the scalable icon.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/deps.sh

ensure_packages librsvg2-bin

for size in 16 24 32 48 64 128 256; do
    svg=data/icons/example.wraithlex.Wraithlex.svg
    [ -f "data/icons/wraithlex-$size.svg" ] && svg=data/icons/wraithlex-$size.svg
    rsvg-convert --width "$size" --height "$size" "$svg" \
        --output "resources/icons/wraithlex-$size.png"
done
ls -l resources/icons
