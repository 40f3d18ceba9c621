#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs the window's offscreen tests under Valgrind's memcheck: any memory error, or a block
# definitely lost, fails. Usage: scripts/memcheck.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}

export QT_QPA_PLATFORM=offscreen
status=0
for test in "$build_dir"/tests/ui/ui_*_test; do
  name=$(basename "$test")
  # The environment each test gets from CTest.
  case $name in
    # Its one-second answer limit means nothing at memcheck's speed; the sanitizer run covers it.
    ui_hostile_input_test) continue ;;
    ui_locale_test) environment=(LANGUAGE=ru LC_ALL=ru_RU.UTF-8) ;;
    ui_high_dpi_test) environment=(LANGUAGE=ru QT_SCALE_FACTOR=2) ;;
    ui_english_window_test) environment=(LANGUAGE= LC_ALL=en_US.UTF-8) ;;
    *) environment=(LANGUAGE=ru) ;;
  esac
  log=$(mktemp)
  if env "${environment[@]}" valgrind --quiet --tool=memcheck --error-exitcode=99 \
      --leak-check=full --show-leak-kinds=definite --errors-for-leak-kinds=definite \
      "$test" >"$log" 2>&1; then
    echo "memcheck clean: $name"
  else
    tail -n 80 "$log"
    echo "memcheck FAILED: $name"
    status=1
  fi
  rm -f "$log"
done
exit $status
