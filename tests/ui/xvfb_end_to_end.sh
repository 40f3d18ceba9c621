#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The real executable in a real X server, driven like a user with xdotool: the window maps
# with its caption, a 585 x 418 client area centred on the screen, the application's title as
# its task bar name and the window class its desktop entry names; a resize is undone; Enter at
# start opens the notice box; once that is dismissed, the exit button ends the program with
# exit code 0.
# Usage: xvfb_end_to_end.sh PATH_TO_TUBEPI [PATH_TO_DESKTOP_ENTRY]
# The desktop entry defaults to the one installed beside the program.
set -euo pipefail

program=$1
desktop_entry=${2:-$(dirname "$program")/../share/applications/org.tubepi.Tubepi.desktop}
[ -f "$desktop_entry" ] || { echo "FAIL: no desktop entry at $desktop_entry" >&2; exit 1; }
caption=' БЬIСТРЬIЙ РАЗЧЕТ  П-ФИЛЬТРА ЛАМПОВОГО УСИЛИТЕЛЯ С  ВЬIХОДОМ 50 ОМ'
title=$(basename "$program")

workdir=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$workdir"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  if [ -s "$workdir/program.log" ]; then sed 's/^/tubepi: /' "$workdir/program.log" >&2; fi
  exit 1
}

# Waits up to 10 s for a command to succeed.
eventually() {
  for _ in $(seq 100); do
    if "$@" >/dev/null 2>&1; then return 0; fi
    sleep 0.1
  done
  return 1
}

# Visible windows of the program whose title matches a regular expression.
visible_windows() { xdotool search --all --onlyvisible --pid "$program_pid" --name "$1"; }

# Xvfb picks a free display itself and reports its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$workdir/display" 2>"$workdir/xvfb.log" &
xvfb_pid=$!
eventually test -s "$workdir/display" || fail "Xvfb did not start: $(cat "$workdir/xvfb.log")"
export DISPLAY=":$(head -n 1 "$workdir/display")"
export QT_QPA_PLATFORM=xcb

"$program" >"$workdir/program.log" 2>&1 &
program_pid=$!

eventually visible_windows '.' || fail "no window mapped"
window=$(visible_windows '.' | head -n 1)
name=$(xdotool getwindowname "$window")
[ "$name" = "$caption" ] || fail "window caption is '$name'"

info=$(xwininfo -id "$window")
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
[ "$(field Width)" = 585 ] && [ "$(field Height)" = 418 ] ||
  fail "client area is $(field Width) x $(field Height)"
left=$(field 'Absolute upper-left X')
top=$(field 'Absolute upper-left Y')
# Margins on opposite sides differ by the odd pixel at most.
off_centre() { local margin=$1 other=$2; [ $((margin - other)) -ge -1 ] && [ $((margin - other)) -le 1 ]; }
off_centre "$left" $((1024 - 585 - left)) && off_centre "$top" $((768 - 418 - top)) ||
  fail "window not centred: at $left, $top"

# A task bar shows the icon name; a dock pairs the window with the launcher whose
# StartupWMClass is the class part of WM_CLASS.
icon_name=$(xprop -id "$window" -notype _NET_WM_ICON_NAME)
[ "$icon_name" = "_NET_WM_ICON_NAME = \"$title\"" ] || fail "task bar name: $icon_name"
window_class=$(xprop -id "$window" -notype WM_CLASS | sed -n 's/^WM_CLASS = "[^"]*", "\(.*\)"$/\1/p')
launcher_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$window_class" ] && [ "$window_class" = "$launcher_class" ] ||
  fail "window class '$window_class', the launcher's '$launcher_class'"

# There is no window manager to hold the size: the window itself undoes a resize.
client_size() { xwininfo -id "$window" | sed -n 's/^ *\(Width\|Height\): *//p' | paste -sd x; }
fixed_size() { [ "$(client_size)" = 585x418 ]; }
# xdotool has closed its connection, so the server has resized the window before it is read.
xdotool windowsize "$window" 700 500
eventually fixed_size || fail "a resize to 700 x 500 left $(client_size)"
sleep 0.5
fixed_size || fail "the size changed again to $(client_size)"

# There is no window manager: give the window the input focus, as a click on it would.
xdotool windowfocus --sync "$window"
xdotool key Return
eventually visible_windows "^$title\$" || fail "Enter at start opened no message box"
box=$(visible_windows "^$title\$" | head -n 1)
xdotool windowfocus --sync "$box"
xdotool key Return
eventually bash -c "! xdotool search --all --onlyvisible --pid $program_pid --name '^$title\$'" ||
  fail "the message box did not close on Enter"

# BitBtn3, the exit button, covers 224..312 x 376..408 of the client area.
xdotool mousemove --window "$window" 268 392 click 1
(sleep 10 && kill "$program_pid") 2>/dev/null &
watchdog_pid=$!
status=0
wait "$program_pid" || status=$?
program_pid=
if ! kill "$watchdog_pid" 2>/dev/null; then fail "the exit button did not end the program"; fi
[ "$status" -eq 0 ] || fail "exit code $status"
echo "PASS: window, notice box and exit button under Xvfb"
