#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds tubepi for Windows and tests it under Wine on a virtual display: every test of the
# build, then the window under a window manager, then the installer. On success it prints one
# line a step.
set -euo pipefail
cd "$(dirname "$0")/.."

log=$(mktemp)
scratch=$(mktemp -d)
xvfb=
cleanup() {
    WINEPREFIX=$scratch/prefix /usr/lib/wine/wineserver64 -k 2>/dev/null || true
    [[ -n $xvfb ]] && kill "$xvfb" 2>/dev/null
    rm -rf "$scratch" "$log"
}
trap cleanup EXIT

# Runs a command with its output kept back, shown only when it fails.
quiet() {
    if ! "$@" >"$log" 2>&1; then
        cat "$log" >&2
        echo "test-windows: failed: $*" >&2
        exit 1
    fi
}

quiet cmake --preset windows
quiet cmake --build --preset windows -j2 --target all installer portable_zip

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [[ -s $scratch/display ]] && break; sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display")

# One prefix for the whole run, made once: a first start of Wine takes a while.
export WINEPREFIX=$scratch/prefix
# A home folder of its own, which must stay empty: nothing a test runs may write outside its
# scratch folders. Font caches go to their own scratch folder.
export HOME=$scratch/home XDG_CACHE_HOME=$scratch/cache
mkdir "$HOME"
quiet cmake/wine-run.sh wineboot --init
quiet ctest --test-dir build-windows --output-on-failure --timeout 600
echo "Windows under Wine: $(grep 'tests passed' "$log")"
quiet bash tests/windows/sheet_message_test.sh build-windows/cli/tubepi-sheet.exe
echo "tubepi-sheet in a Russian session: the system's reason in UTF-8 with the rest"
quiet bash tests/windows/window_manager_test.sh build-windows/win32/tubepi.exe
echo "Windows window under openbox: maximised, dragged and resized, it kept its size"
quiet bash tests/windows/sheet_window_manager_test.sh build-windows/win32/tubepi.exe
echo "Windows sheet window under openbox: maximised, restored and resized, it kept its least size"

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-windows/CMakeCache.txt)
quiet bash tests/windows/installer_test.sh "build-windows/tubepi-$version-setup.exe" "$version"
quiet bash tests/windows/portable_zip_test.sh "build-windows/tubepi-$version-windows-x64.zip" "$version"
echo "Windows installer and portable zip: installed, started, uninstalled and unpacked under Wine"

if [[ -n $(ls -A "$HOME") ]]; then
    find "$HOME" >&2
    echo "test-windows: the Windows tests wrote into the home folder" >&2
    exit 1
fi
