#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Remakes docs/screenshot-windows.png: the Win32 window under Wine on Xvfb after a real
# calculation, typed and clicked like a user (2000 V, 0.5 A typed as a period, Q filled in by
# leaving the current field, class AB), with the regional settings of its language.
# Usage: docs/make-windows-screenshot.sh [PATH_TO_TUBEPI.EXE] [LANGUAGE]
# LANGUAGE is ru (docs/screenshot-windows.png, Russian regional settings) or en
# (docs/screenshot-windows-en.png, under en_US).
# Needs wine64, xvfb, xdotool and imagemagick.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build-windows/win32/tubepi.exe}
language=${2:-ru}
case $language in
  ru) locale=ru_RU.UTF-8 output=docs/screenshot-windows.png ;;
  en) locale=en_US.UTF-8 output=docs/screenshot-windows-en.png ;;
  *) echo "unknown language $language" >&2; exit 2 ;;
esac

workdir=$(mktemp -d)
export WINEPREFIX=$workdir/prefix
trap 'kill $(jobs -p) 2>/dev/null || true; /usr/lib/wine/wineserver64 -k 2>/dev/null || true; rm -rf "$workdir"' EXIT

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>/dev/null &
for _ in $(seq 100); do [ -s "$workdir/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n 1 "$workdir/display")" LC_ALL=$locale

cmake/wine-run.sh wineboot --init >/dev/null 2>&1

cmake/wine-run.sh "$program" --lang "$language" >/dev/null 2>&1 &
window=$(xdotool search --sync --onlyvisible --classname '^tubepi\.exe$' | head -n 1)
xdotool windowfocus --sync "$window"

# Edit1, Edit2, then the calculate button BitBtn1. With no window manager on Xvfb, the X window
# is the client area alone.
xdotool mousemove --window "$window" 128 34 click 1 type 2000
xdotool mousemove --window "$window" 280 34 click 1 type 0.5
xdotool mousemove --window "$window" 60 392 click 1
# Away from the button, so that no tool tip covers the window.
xdotool mousemove 0 0
sleep 1
import -window "$window" "$output"
echo "wrote $output"
