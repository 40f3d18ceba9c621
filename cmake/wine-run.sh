#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program under 64-bit Wine: wine-run.sh PROGRAM [ARGUMENTS...]
# Uses the Wine prefix in WINEPREFIX; without one it makes a scratch prefix for this run and
# removes it afterwards, so the home folder is never touched.
set -euo pipefail

wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their install prompts would stall a run. No
# menu builder: it would copy the installer's shortcuts and icons into the home folder.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

if [[ -z "${WINEPREFIX:-}" ]]; then
    WINEPREFIX=$(mktemp -d "${TMPDIR:-/tmp}/tubepi-wine.XXXXXX")
    export WINEPREFIX
    trap '"$wineserver" -k 2>/dev/null || true; rm -rf "$WINEPREFIX"' EXIT
fi

status=0
"$wine" "$@" || status=$?
exit "$status"
