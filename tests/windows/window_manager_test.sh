#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under Wine with a window manager (openbox, on a virtual display of its own), every change of
# the window's size is undone: maximising by a double-click on the title bar, dragging the
# frame's corner and another program's request. Each change must be seen to happen, and the
# window must end at its own size, not maximised.
# Usage: window_manager_test.sh TUBEPI_EXE. Runs it with cmake/wine-run.sh, in WINEPREFIX if set.
set -euo pipefail

program=$1
test_name=window_manager_test
# shellcheck source=openbox_session.sh
source "$(dirname "$0")/openbox_session.sh"
window=$(timeout 120 xdotool search --sync --name 'П-ФИЛЬТРА' | head -n 1)
[[ -n $window ]] || fail "the window did not appear"

# The client area's place and size on the screen: x y width height.
geometry() {
    xwininfo -id "$window" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}
is_maximised() { xprop -id "$window" _NET_WM_STATE | grep -q MAXIMIZED; }
has_its_size() {
    local x y w h
    read -r x y w h < <(geometry)
    [[ $w == 585 && $h == 418 ]] && ! is_maximised
}
wait_for has_its_size || fail "the window did not start at 585 x 418: $(geometry)"

# Runs a change while recording the window's size changes, then checks that the window manager
# gave it another size and that the window has its own again.
check() {
    local what=$1
    shift
    xev -id "$window" -event structure >"$scratch/events" 2>&1 &
    local watcher=$!
    sleep 0.5
    "$@"
    sleep 1
    wait_for has_its_size || fail "after $what the window is $(geometry)$(is_maximised && echo ', maximised')"
    kill "$watcher"
    wait "$watcher" 2>/dev/null || true
    # xev writes each size on the line after its ConfigureNotify.
    grep -E 'width [0-9]+, height [0-9]+' "$scratch/events" | grep -vq 'width 585, height 418' ||
        fail "$what never gave the window another size"
}

read -r x y w h < <(geometry)
double_click_title() { xdotool mousemove $((x + w / 2)) $((y - 10)) click --repeat 2 --delay 80 1; }
drag_corner() {
    xdotool mousemove $((x + w - 1)) $((y + h + 3)) mousedown 1 sleep 0.2 \
        mousemove $((x + w + 100)) $((y + h + 80)) sleep 0.3 \
        mousemove $((x + w + 200)) $((y + h + 160)) sleep 0.3 mouseup 1
}
check "maximising with a double-click on the title bar" double_click_title
check "dragging the frame's corner" drag_corner
check "another program's resize" xdotool windowsize "$window" 900 700
check "maximising a second time" double_click_title

# Closed as a user would, through the window manager.
xdotool key --window "$window" alt+F4
wait_for sh -c "! kill -0 $program_pid" || fail "the program did not close"
echo "window_manager_test: maximised, dragged and resized under openbox, the window kept 585 x 418"
