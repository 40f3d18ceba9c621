#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails when a program imports a DLL that a bare Windows does not have, such as MinGW's runtime:
# system_dlls_only.sh OBJDUMP PROGRAM...
set -euo pipefail
objdump=$1
shift

# Windows' own libraries; the C runtime is msvcrt or the Universal CRT (api-ms-win-crt-*).
allowed='^(kernel32|user32|gdi32|comctl32|comdlg32|advapi32|shell32|ole32|oleaut32|uxtheme|version|imm32|msimg32|shlwapi|msvcrt|ucrtbase|api-ms-win-crt-[a-z0-9-]+)\.dll$'

status=0
for program in "$@"; do
    dlls=$("$objdump" -p "$program" | sed -n 's/^\s*DLL Name: //p')
    if [[ -z $dlls ]]; then
        echo "$program: no imports found" >&2
        status=1
    fi
    while read -r dll; do
        if ! [[ ${dll,,} =~ $allowed ]]; then
            echo "$(basename "$program") needs $dll, which Windows does not bring" >&2
            status=1
        fi
    done <<<"$dlls"
done
exit "$status"
