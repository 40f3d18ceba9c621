#!/usr/bin/env bash
# Remakes docs/screenshot.png: the window under Xvfb after a real calculation, typed and
# clicked like a user (2000 V, 0,5 A, Q filled in by leaving the current field, class AB).
# Usage: docs/make-screenshot.sh [PATH_TO_TUBEPI] [SCALE_FACTOR]
# Needs xvfb, xdotool, x11-utils and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ui/tubepi}
scale=${2:-1}
output=docs/screenshot.png
[ "$scale" = 1 ] || output=docs/screenshot@${scale}x.png

workdir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$workdir"' EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$workdir/display")" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
export LC_ALL=ru_RU.UTF-8

"$program" &
window=$(xdotool search --sync --all --onlyvisible --pid $! --name 'П-ФИЛЬТРА' | head -n 1)
xdotool windowfocus --sync "$window"

at() { echo $(($1 * scale)) $(($2 * scale)); }
# Edit1, Edit2, then the calculate button BitBtn1.
xdotool mousemove --window "$window" $(at 128 34) click 1 type 2000
xdotool mousemove --window "$window" $(at 280 34) click 1 type 0.5
xdotool mousemove --window "$window" $(at 60 392) click 1
sleep 0.5
import -window "$window" "$output"
echo "wrote $output"
