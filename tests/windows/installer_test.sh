#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs tubepi silently under Wine into a scratch folder, starts and closes the installed
# program, then uninstalls it silently and checks that nothing is left:
# installer_test.sh SETUP.EXE VERSION
# Needs WINEPREFIX (a prefix of its own, never the home folder's) and DISPLAY (Xvfb).
set -euo pipefail
setup=$1
version=$2
: "${WINEPREFIX:?set WINEPREFIX to a scratch Wine prefix}"
: "${DISPLAY:?set DISPLAY to an X display, such as Xvfb}"

here=$(cd "$(dirname "$0")" && pwd)
run=$here/../../cmake/wine-run.sh
wineserver=/usr/lib/wine/wineserver64
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\tubepi'
shortcut="$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/tubepi.lnk"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# Wine would quote an argument with blanks, and the installer takes /D= only unquoted.
target=$scratch/tubepi
windows_target=$("$run" winepath -w "$target" 2>/dev/null | tr -d '\r')

fail() {
    echo "installer test: $*" >&2
    exit 1
}

# The value of a name in the uninstall key, or nothing when the key or the name is missing.
registry_value() {
    "$run" reg query "$key" /v "$1" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}

# /D must come last.
"$run" "$setup" /S "/D=$windows_target" >/dev/null 2>&1 || fail "the silent install failed"
"$wineserver" -w

for file in tubepi.exe tubepi-sheet.exe LICENSE.txt readme.txt uninstall.exe; do
    [[ -f $target/$file ]] || fail "$file was not installed"
done
[[ -f $shortcut ]] || fail "no Start-menu shortcut"
iconv -f UTF-16LE -t UTF-8 "$shortcut" 2>/dev/null | tr -d '\0' | grep -qF 'tubepi.exe' ||
    strings -e l "$shortcut" | grep -qF "tubepi.exe" || fail "the shortcut does not lead to tubepi.exe"

[[ $(registry_value DisplayName) == tubepi ]] || fail "Add/Remove Programs entry has no name tubepi"
[[ $(registry_value DisplayVersion) == "$version" ]] || fail "Add/Remove Programs entry has not version $version"
[[ $(registry_value UninstallString) == "\"$windows_target\\uninstall.exe\"" ]] ||
    fail "Add/Remove Programs entry does not lead to the uninstaller: $(registry_value UninstallString)"

# The installed program starts with its window and closes on Alt+F4. Wine names a program's
# X windows after its file.
"$run" "$target/tubepi.exe" >/dev/null 2>&1 &
program=$!
stop_program() {
    "$wineserver" -k 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}
window=
for _ in $(seq 60); do
    window=$(xdotool search --onlyvisible --classname '^tubepi\.exe$' 2>/dev/null | head -n 1) &&
        [[ -n $window ]] && break
    kill -0 "$program" 2>/dev/null || fail "the installed program ended before showing its window"
    sleep 0.5
done
[[ -n $window ]] || { stop_program; fail "the installed program showed no window"; }
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+F4
for _ in $(seq 40); do
    kill -0 "$program" 2>/dev/null || break
    sleep 0.5
done
kill -0 "$program" 2>/dev/null && { stop_program; fail "the installed program did not close on Alt+F4"; }
wait "$program" || fail "the installed program exited with code $?"

# The uninstaller copies itself to the temporary folder and runs from there: wait for that copy.
"$run" "$target/uninstall.exe" /S >/dev/null 2>&1 || fail "the silent uninstall failed"
"$wineserver" -w

[[ ! -e $target ]] || fail "left behind: $(cd "$target" && ls -A | tr '\n' ' ')"
[[ ! -e $shortcut ]] || fail "the Start-menu shortcut was left behind"
"$run" reg query "$key" >/dev/null 2>&1 && fail "the Add/Remove Programs entry was left behind"
exit 0
