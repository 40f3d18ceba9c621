#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core over GNU MPFR (preset mpfr, without the Qt window) in build-mpfr and runs the
# tests there, the core's and the toolkit-free window behaviour's, so that the software
# arithmetic passes the same suites as the x87 one.
# Prints one line on success, the whole log on failure.
set -euo pipefail
cd "$(dirname "$0")/.."

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! {
  cmake --preset mpfr -DTUBEPI_BUILD_UI=OFF &&
    cmake --build build-mpfr -j2 &&
    ctest --test-dir build-mpfr --output-on-failure
} >"$log" 2>&1; then
  cat "$log" >&2
  echo "tests failed over the MPFR arithmetic (build-mpfr)" >&2
  exit 1
fi
echo "MPFR arithmetic: $(grep -E 'tests passed' "$log")"
