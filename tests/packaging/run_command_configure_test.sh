#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The run command configures the program on a machine with only its own packages: every
# package that only the tests, the benchmarks or the cross builds use is made unfindable.
# Usage: run_command_configure_test.sh SOURCE_DIR
set -euo pipefail
source_dir=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

test_only_packages=(GTest benchmark X11)
hidden=()
for package in "${test_only_packages[@]}"; do
  hidden+=("-DCMAKE_DISABLE_FIND_PACKAGE_$package=ON")
done

if ! cmake -C "$source_dir/cmake/program-only.cmake" "${hidden[@]}" \
    -S "$source_dir" -B "$scratch/build" >"$scratch/configure.log" 2>&1; then
  cat "$scratch/configure.log"
  echo "the run command's configure step needs a test-only package"
  exit 1
fi
grep -q "^BUILD_TESTING:BOOL=OFF$" "$scratch/build/CMakeCache.txt" ||
  { echo "the run command's build would include the tests"; exit 1; }
