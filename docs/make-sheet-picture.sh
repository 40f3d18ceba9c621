#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/sheet.png: the top of the HTML builder's sheet of a Pi-L design with a tapped coil
# and a Cout that detunes 50 MHz, in English, as headless Chromium draws it at the width of an
# A4 page. Usage: docs/make-sheet-picture.sh [PATH_TO_TUBEPI_SHEET]
# Needs chromium and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/cli/tubepi-sheet}

workdir=$(mktemp -d)
trap 'rm -rf "$workdir"' EXIT

"$program" --ua 2000 --ia 0.5 --cout 20 --network pi-l --coil-diameter 5 --coil-pitch 2 \
  --format html --chart 14 --lang en --output "$workdir/sheet.html"
# 794 px is 210 mm at 96 dpi; the page is drawn twice as fine and shrunk, for sharp text.
chromium --headless --no-sandbox --disable-gpu --no-first-run --disable-background-networking \
  --disable-component-update --disable-sync --user-data-dir="$workdir/profile" \
  --force-device-scale-factor=2 --hide-scrollbars --window-size=794,1123 \
  --screenshot="$workdir/sheet.png" "file://$workdir/sheet.html" 2>/dev/null
convert "$workdir/sheet.png" -resize 50% -trim -bordercolor white -border 12 -strip -colors 64 docs/sheet.png
echo "docs/sheet.png: $(du -k docs/sheet.png | cut -f1) KB"
