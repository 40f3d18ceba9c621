#!/usr/bin/env bash
# Builds the core's libFuzzer targets with clang and runs each for a bounded time, one after
# another. Fails if any target finds a crash or a broken property; its reproducer is kept in
# <build dir>/fuzz-artifacts.
# Usage: scripts/fuzz.sh [seconds per target, default 60] [build dir, default build-fuzz]
# Needs the Debian packages clang and libclang-rt-14-dev (and cmake, make, libgtest-dev).
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${1:-60}"
build="${2:-build-fuzz}"
entries=(parse_number format_general filter_numeric_key pi_network coil_turns)

CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTUBEPI_BUILD_UI=OFF -DTUBEPI_BUILD_FUZZERS=ON
cmake --build "$build" -j2 --target "${entries[@]/%/_fuzzer}"

# The fuzzers add what they find to a scratch copy of the seeds, never to the repository.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
artifacts="$build/fuzz-artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

failed=()
for entry in "${entries[@]}"; do
  case "$entry" in
    format_general) options=(-max_len=5) ;;  # a separator byte and a float
    filter_numeric_key) options=(-max_len=4096) ;;
    *) options=(-max_len=100000 -dict=fuzz/numbers.dict) ;;  # room for 30 000-character texts
  esac
  cp -r "fuzz/corpus/$entry" "$scratch/$entry"
  echo "== $entry: ${seconds}s"
  if ! "$build/fuzz/${entry}_fuzzer" "$scratch/$entry" "${options[@]}" \
      -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="$artifacts/${entry}-"; then
    failed+=("$entry")
  fi
done

if [ "${#failed[@]}" -gt 0 ]; then
  echo "fuzzing found faults in: ${failed[*]} (reproducers in $artifacts)" >&2
  exit 1
fi
