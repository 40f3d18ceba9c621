#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the portable zip: one folder holding the programs, the licence and the readme, readable
# on Windows as it is: portable_zip_test.sh ZIP VERSION
set -euo pipefail
zip=$1
version=$2

fail() {
    echo "portable zip test: $*" >&2
    exit 1
}

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
unzip -q "$zip" -d "$scratch"

folder=tubepi-$version
[[ $(cd "$scratch" && find . -type f | LC_ALL=C sort | tr '\n' ' ') == \
   "./$folder/LICENSE.txt ./$folder/readme.txt ./$folder/tubepi-sheet.exe ./$folder/tubepi.exe " ]] ||
    fail "unexpected contents: $(cd "$scratch" && find . -type f | tr '\n' ' ')"

file "$scratch/$folder/tubepi.exe" | grep -q 'PE32+ executable (GUI) x86-64' ||
    fail "tubepi.exe is not a 64-bit Windows GUI program"
file "$scratch/$folder/tubepi-sheet.exe" | grep -q 'PE32+ executable (console) x86-64' ||
    fail "tubepi-sheet.exe is not a 64-bit Windows console program"
grep -q 'GNU GENERAL PUBLIC LICENSE' "$scratch/$folder/LICENSE.txt" &&
    grep -q 'Version 3' "$scratch/$folder/LICENSE.txt" || fail "LICENSE.txt is not the GPL version 3"

# Notepad before Windows 10 shows the Cyrillic half only with a byte order mark and CRLF lines.
readme=$scratch/$folder/readme.txt
[[ $(head -c 3 "$readme" | od -An -tx1 | tr -d ' ') == efbbbf ]] || fail "readme.txt has no UTF-8 byte order mark"
if grep -q $'[^\r]$' "$readme"; then fail "readme.txt has lines without CRLF"; fi
grep -q "tubepi $version" "$readme" && grep -q 'Запуск' "$readme" ||
    fail "readme.txt lacks the version or the Russian part"
