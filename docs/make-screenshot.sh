#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshot.png: the window under Xvfb after a real calculation, typed and
# clicked like a user (2000 V, 0,5 A, Q filled in by leaving the current field, class AB).
# Usage: docs/make-screenshot.sh [PATH_TO_TUBEPI] [SCALE_FACTOR] [LANGUAGE]
# LANGUAGE is ru (docs/screenshot.png) or en (docs/screenshot-en.png, under en_US).
# Needs xvfb, xdotool, x11-utils and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ui/tubepi}
scale=${2:-1}
language=${3:-ru}
case $language in
  ru) locale=ru_RU.UTF-8 caption='П-ФИЛЬТРА' output=docs/screenshot ;;
  en) locale=en_US.UTF-8 caption='Pi-network' output=docs/screenshot-en ;;
  *) echo "unknown language $language" >&2; exit 2 ;;
esac
[ "$scale" = 1 ] || output=${output}@${scale}x
output=$output.png

workdir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$workdir"' EXIT

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$workdir/display")" QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR="$scale"
export LC_ALL=$locale

"$program" --lang "$language" &
window=$(xdotool search --sync --all --onlyvisible --pid $! --name "$caption" | head -n 1)
xdotool windowfocus --sync "$window"

at() { echo $(($1 * scale)) $(($2 * scale)); }
# Edit1, Edit2, then the calculate button BitBtn1.
xdotool mousemove --window "$window" $(at 128 34) click 1 type 2000
xdotool mousemove --window "$window" $(at 280 34) click 1 type 0.5
xdotool mousemove --window "$window" $(at 60 392) click 1
sleep 0.5
import -window "$window" "$output"
echo "wrote $output"
