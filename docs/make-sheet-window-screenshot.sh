#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/sheet-window.png: the Qt builder's sheet window under Xvfb with openbox, opened
# with F2 from the main window after 2000 V and 0,5 A were typed there (Q filled in by leaving
# the current field, class AB), then given a tube output capacitance of 20 pF, so that the
# 50 MHz band shows it cannot be tuned. The sheet's own remembered settings are left out.
# Usage: docs/make-sheet-window-screenshot.sh [PATH_TO_TUBEPI]
# Needs xvfb, openbox, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/ui/tubepi}
output=docs/sheet-window.png

workdir=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$workdir"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$workdir/display")" QT_QPA_PLATFORM=xcb
export LC_ALL=ru_RU.UTF-8 XDG_CONFIG_HOME=$workdir/config
openbox >/dev/null 2>&1 &
sleep 1

"$program" &
window=$(xdotool search --sync --all --onlyvisible --pid $! --name 'П-ФИЛЬТРА' | head -n 1)
xdotool windowactivate --sync "$window"

# Edit1, Edit2, then F2 once the focus has left Edit2.
xdotool mousemove --window "$window" 128 34 click 1 type 2000
xdotool mousemove --window "$window" 280 34 click 1 type 0.5
xdotool key Tab F2
sheet=$(xdotool search --sync --onlyvisible --name '^Лист расчёта' | head -n 1)
xdotool windowactivate --sync "$sheet"
# From Ua, five tabs reach Cout.
xdotool key Tab Tab Tab Tab Tab ctrl+a
xdotool type 20
sleep 0.5
import -window "$sheet" "$workdir/shot.png"
# A palette of 64 colours keeps the picture small and its text sharp.
convert "$workdir/shot.png" -colors 64 "$output"
echo "wrote $output"
