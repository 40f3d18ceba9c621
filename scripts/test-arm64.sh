#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Cross-builds tubepi for arm64 (Raspberry Pi), runs its tests under qemu-aarch64 and checks the
# arm64 .deb: its architecture, the arm64 libraries it depends on, lintian, and that the packaged
# programs start. Quiet on success; on failure it shows the log of the step that failed.
# Left out under emulation (they run natively): the timed test, whose limits measure the
# emulator; the Xvfb end-to-end run, which needs a real X server; and the packaging tests,
# which run host tools and start the program under X.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
program_pid=
cleanup() {
  if [ -n "$program_pid" ]; then kill "$program_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Runs a step with its output in a log, shown only if the step fails.
step() {
  local name=$1
  shift
  if ! "$@" >"$scratch/$name.log" 2>&1; then
    tail -n 60 "$scratch/$name.log"
    echo "arm64 $name FAILED" >&2
    exit 1
  fi
}

step configure cmake --preset arm64
step build cmake --build --preset arm64 -j2
step test ctest --preset arm64
grep -E 'tests passed' "$scratch/test.log" | sed 's/^/arm64 under qemu-aarch64: /'

step package cpack --config build-arm64/CPackConfig.cmake -G DEB -B "$scratch/out"
deb=$(ls "$scratch"/out/*.deb)
fail() {
  dpkg-deb -I "$deb" >&2
  echo "arm64 package FAILED: $*" >&2
  exit 1
}
[ "$(dpkg-deb -f "$deb" Architecture)" = arm64 ] || fail "not labelled arm64"
depends=$(dpkg-deb -f "$deb" Depends)
names=$(sed -E 's/ \([^)]*\)//g; s/, */\n/g' <<<"$depends")
# The program calls MPFR only, whose package brings GMP.
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 qt6-qpa-plugins libmpfr6; do
  grep -Fqx "$library" <<<"$names" || fail "Depends does not name $library"
done
bash tests/packaging/lintian_clean.sh "$deb" >&2 || fail "lintian objects to it"

dpkg-deb -x "$deb" "$scratch/root"
program=$scratch/root/usr/bin/tubepi
file -L "$program" | grep -q 'ARM aarch64' || fail "usr/bin/tubepi is not an arm64 program"
sheet=$scratch/root/usr/bin/tubepi-sheet
file -L "$sheet" | grep -q 'ARM aarch64' || fail "usr/bin/tubepi-sheet is not an arm64 program"
qemu-aarch64 "$sheet" --ua 2000 --ia 0.5 --format csv >"$scratch/sheet.csv" 2>&1 ||
  { cat "$scratch/sheet.csv"; fail "the packaged tubepi-sheet did not write its sheet"; }
# No command ends the program: it must still be up, its window shown offscreen, after a while.
QT_QPA_PLATFORM=offscreen qemu-aarch64 "$program" >"$scratch/program.log" 2>&1 &
program_pid=$!
sleep 5
kill -0 "$program_pid" 2>/dev/null || { cat "$scratch/program.log"; fail "the packaged program ended"; }
echo "arm64 package: $(basename "$deb"), Depends: $depends"
