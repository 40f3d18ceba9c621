#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/sheet-window-windows.png: the Win32 builder's sheet window under Wine on Xvfb,
# opened with F2 from the main window after 2000 V and 0.5 A were typed there (Q filled in by
# leaving the current field, class AB), with Russian regional settings.
# Usage: docs/make-sheet-window-windows-screenshot.sh [PATH_TO_TUBEPI.EXE]
# Needs wine64, xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build-windows/win32/tubepi.exe}
output=docs/sheet-window-windows.png

workdir=$(mktemp -d)
export WINEPREFIX=$workdir/prefix
trap 'kill $(jobs -p) 2>/dev/null || true; /usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$workdir"' EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$workdir/display")" LC_ALL=ru_RU.UTF-8

cmake/wine-run.sh wineboot --init >/dev/null 2>&1

cmake/wine-run.sh "$program" >/dev/null 2>&1 &
window=$(xdotool search --sync --onlyvisible --classname '^tubepi\.exe$' | head -n 1)
xdotool windowfocus --sync "$window"

# Edit1, Edit2, then F2. With no window manager on Xvfb, the X window is the client area alone.
xdotool mousemove --window "$window" 128 34 click 1 type 2000
xdotool mousemove --window "$window" 280 34 click 1 type 0.5
xdotool key Tab F2
sheet=$(xdotool search --sync --onlyvisible --name '^Лист расчёта' | head -n 1)
xdotool mousemove 0 0
sleep 1
import -window "$sheet" "$workdir/sheet.png"
# A palette of 64 colours keeps the picture small and its text sharp.
convert "$workdir/sheet.png" -colors 64 -strip "PNG8:$output"
echo "wrote $output"
