#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the browser edition (preset web, in build-web) with tubepi-sheet beside it, and runs
# its tests under node's test runner: the core's vectors in WebAssembly, and the page in the
# system's headless Chromium, driven by playwright-core from web/tests' lockfile (which
# downloads no browser). Prints the runner's summary on success, the whole log on failure.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh web

# The native tubepi-sheet, whose CSV the page's download must equal: the test command's build
# when there is one.
native=build
[ -f build/CMakeCache.txt ] || native=build-web/native

log="$(mktemp)"
trap 'rm -f "$log"' EXIT
if ! {
  cmake --preset web &&
    cmake --build --preset web &&
    cmake --build build-web --target core_tests_wasm -j2 &&
    { [ "$native" = build ] || cmake -S . -B "$native" -DTUBEPI_BUILD_UI=OFF -DBUILD_TESTING=OFF; } &&
    cmake --build "$native" --target tubepi-sheet -j2 &&
    (cd web/tests && npm ci --no-audit --no-fund --cache "$PWD/../../build-web/npm-cache") &&
    (cd web/tests && TUBEPI_SHEET="$PWD/../../$native/cli/tubepi-sheet" node --test)
} >"$log" 2>&1; then
  cat "$log" >&2
  echo "the browser edition's tests failed (build-web)" >&2
  exit 1
fi
echo "Browser edition: $(grep -E '^# (pass|fail)' "$log" | tr '\n' ' ')"
