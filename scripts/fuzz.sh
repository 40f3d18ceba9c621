#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the core's and the sheet's libFuzzer targets with clang and runs each for a bounded
# time, one after another. Each run's own output goes to <build dir>/fuzz-logs/<target>.log and
# the test output gets one line per target; a failing target also shows the end of its log.
# Fails if any target finds a crash or a broken property; its reproducer is kept in
# <build dir>/fuzz-artifacts.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [build dir, default build-fuzz]
# Needs the Debian packages clang and libclang-rt-14-dev (and cmake, make, libgtest-dev).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build="${2:-build-fuzz}"
entries=(parse_number format_general filter_numeric_key pi_network coil_turns arithmetic_paths
         sheet_command sheet_writers)

logs="$build/fuzz-logs"
artifacts="$build/fuzz-artifacts"
mkdir -p "$build"
rm -rf "$logs" "$artifacts"
mkdir -p "$logs" "$artifacts"

# The build's progress goes to a log too; its warnings and errors still reach the test output.
# The release hardening stays off: fortified C library calls would bypass the sanitizers' checks.
if ! { CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
         -DTUBEPI_BUILD_UI=OFF -DTUBEPI_BUILD_FUZZERS=ON -DTUBEPI_HARDENING=OFF &&
       cmake --build "$build" -j2 --target "${entries[@]/%/_fuzzer}"; } >"$logs/build.log" 2>&1; then
  tail -n 40 "$logs/build.log"
  echo "fuzz targets failed to build (log: $logs/build.log)" >&2
  exit 1
fi
grep -i 'warning' "$logs/build.log" || true

# The fuzzers add what they find to a scratch copy of the seeds, never to the repository.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

failed=()
for entry in "${entries[@]}"; do
  case "$entry" in
    format_general) options=(-max_len=5) ;;  # a separator byte and a float
    filter_numeric_key) options=(-max_len=4096) ;;
    sheet_command) options=(-max_len=4096 -dict=fuzz/sheet_options.dict) ;;
    sheet_writers) options=(-max_len=512) ;;
    *) options=(-max_len=100000 -dict=fuzz/numbers.dict) ;;  # room for 30 000-character texts
  esac
  cp -r "fuzz/corpus/$entry" "$scratch/$entry"
  log="$logs/$entry.log"
  start=$SECONDS
  if "$build/fuzz/${entry}_fuzzer" "$scratch/$entry" "${options[@]}" \
      -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/${entry}-" >"$log" 2>&1; then
    result=ok
  else
    result=FAILED
    failed+=("$entry")
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  printf 'fuzz %-20s %10s runs in %3d s  %s\n' "$entry" "${runs:-?}" $((SECONDS - start)) "$result"
  if [ "$result" = FAILED ]; then
    tail -n 60 "$log"
    echo "(whole log: $log)"
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (reproducers in $artifacts)" >&2
  exit 1
fi
