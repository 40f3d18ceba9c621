#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Under Wine with a window manager (openbox, on a virtual display of its own), the sheet window
# is maximised by a double-click on its title bar, restored by another and resized by its
# frame's corner; dragged far below its least size, it keeps that size (640 x 480 at 96 dpi),
# which Wine does not tell the window manager of a resizable window.
# Usage: sheet_window_manager_test.sh TUBEPI_EXE. Runs it with cmake/wine-run.sh, in WINEPREFIX if set.
set -euo pipefail

program=$1
test_name=sheet_window_manager_test
# shellcheck source=openbox_session.sh
source "$(dirname "$0")/openbox_session.sh"
main=$(timeout 120 xdotool search --sync --onlyvisible --name 'П-ФИЛЬТРА' | head -n 1)
[[ -n $main ]] || fail "the main window did not appear"
# Wine may make the window's X window anew as it settles: it is found again once it has.
sleep 3
main=$(xdotool search --onlyvisible --name 'П-ФИЛЬТРА' | head -n 1)
xdotool windowactivate --sync "$main" key F2
sheet=$(timeout 60 xdotool search --sync --onlyvisible --name 'Лист расчёта' | head -n 1)
[[ -n $sheet ]] || fail "the sheet window did not appear"
sleep 2

# The client area's place and size on the screen: x y width height.
geometry() {
    xwininfo -id "$sheet" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}'
}

title_double_click() {
    local x y w h
    read -r x y w h < <(geometry)
    xdotool mousemove $((x + w / 2)) $((y - 10)) click --repeat 2 --delay 80 1
}
# Drags the bottom right corner by dx, dy.
drag_corner() {
    local x y w h
    read -r x y w h < <(geometry)
    xdotool mousemove $((x + w - 1)) $((y + h + 3)) mousedown 1 sleep 0.2 \
        mousemove $((x + w - 1 + $1 / 2)) $((y + h + 3 + $2 / 2)) sleep 0.3 \
        mousemove $((x + w - 1 + $1)) $((y + h + 3 + $2)) sleep 0.3 mouseup 1
}

title_double_click
wait_for sh -c "xprop -id $sheet _NET_WM_STATE | grep -q MAXIMIZED" || fail "the sheet window was not maximised"
title_double_click
wait_for sh -c "! xprop -id $sheet _NET_WM_STATE | grep -q MAXIMIZED" || fail "the sheet window was not restored"
drag_corner 150 120

at_least_its_least_size() {
    local x y w h
    read -r x y w h < <(geometry)
    ((w >= 640 && h >= 480))
}
# Dragged in steps, as a hand does, far past the least size.
drag_corner -700 -600
sleep 1
wait_for at_least_its_least_size || fail "dragged small, the sheet window is $(geometry), below 640 x 480"

# Closed as a user would, through the window manager: the sheet, then the main window, whose X
# window is found anew.
xdotool windowactivate --sync "$sheet" key alt+F4
sleep 1
for window in $(xdotool search --name 'П-ФИЛЬТРА'); do
    xdotool windowactivate --sync "$window" key alt+F4 2>/dev/null && break
done
wait_for sh -c "! kill -0 $program_pid" || fail "the program did not close"
echo "sheet_window_manager_test: maximised, restored and resized under openbox, the sheet window kept its least size"
