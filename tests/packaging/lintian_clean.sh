#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Passes when lintian finds no error, no warning and no missing hardening in a .deb.
# Usage: lintian_clean.sh DEB
set -euo pipefail
log=$(mktemp)
trap 'rm -f "$log"' EXIT
# lintian rates a missing BINDNOW as information only, so hardening tags are looked for by name.
if ! lintian --display-info --fail-on error,warning "$1" >"$log" 2>&1 ||
    grep -q ': hardening-' "$log"; then
  cat "$log"
  echo "lintian objects to $(basename "$1")"
  exit 1
fi
