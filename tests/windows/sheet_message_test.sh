#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# tubepi-sheet.exe under Wine in a Russian session: a write failure's message, the system's
# reason included, is UTF-8 throughout, and the program ends with the write failure's status.
# bash sheet_message_test.sh path/to/tubepi-sheet.exe
set -euo pipefail
program=$1
root=$(cd "$(dirname "$0")/../.." && pwd)
err=$(mktemp)
trap 'rm -f "$err"' EXIT

status=0
LANG=ru_RU.UTF-8 "$root/cmake/wine-run.sh" "$program" --ua 2000 --ia 0.5 --lang ru \
    --output 'C:\no\such\folder\x.csv' 2>"$err" || status=$?
if [[ $status -ne 74 ]]; then
    cat "$err" >&2
    echo "sheet_message_test: exit status $status, wanted 74" >&2
    exit 1
fi
if ! grep -q '^tubepi-sheet: не удалось записать C:\\no\\such\\folder\\x.csv: .' "$err" ||
    ! iconv -f UTF-8 -t UTF-8 "$err" >/dev/null 2>&1; then
    od -c "$err" >&2
    echo "sheet_message_test: the message is not all UTF-8" >&2
    exit 1
fi
