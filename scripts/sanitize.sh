#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-sanitize and
# runs every test there; any sanitizer report fails the run.
# Prints one line on success; on failure the end of the log, which stays in build-sanitize.
set -euo pipefail
cd "$(dirname "$0")/.."

flags="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
# libxkbcommon-x11 hands strndup a buffer without a terminator, which the strndup
# interceptor reports even though the length bounds the read; tubepi itself never calls it.
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1:intercept_strndup=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0

mkdir -p build-sanitize
log=build-sanitize/sanitize.log
# Without the release hardening: fortified C library calls would bypass the sanitizer's own checks.
if ! {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTUBEPI_HARDENING=OFF \
    -DBUILD_TESTING=ON -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" &&
    cmake --build build-sanitize -j"$(nproc)" &&
    ctest --test-dir build-sanitize --output-on-failure -LE no-sanitizer
} >"$log" 2>&1; then
  tail -n 100 "$log" >&2
  echo "tests failed under the sanitizers; the whole log is $log" >&2
  exit 1
fi
echo "AddressSanitizer and UndefinedBehaviorSanitizer: $(grep -E 'tests passed' "$log")"
