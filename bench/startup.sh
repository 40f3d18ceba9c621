#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Times tubepi from its start to its window mapped, and measures its peak memory up to then,
# against two windows of the same size on a private Xvfb display: label_window, with one
# Russian label, starts fontconfig and loads a font as any window that draws text must, and is
# the fair baseline; minimal_window, a bare window, is the floor.
#
# Usage: bench/startup.sh BUILD_DIR [PROGRAM]
#   The baselines and window_mapped come from BUILD_DIR/bench; PROGRAM defaults to
#   BUILD_DIR/ui/tubepi.
# Environment: RUNS (timed runs per program, default 30), MEMORY_RUNS (default 5),
# PROGRAM_TITLE (a part of the program's window title, default "П-ФИЛЬТРА").
# Needs: Xvfb (xvfb), hyperfine, /usr/bin/time (time).
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ]; then
  echo "usage: $0 BUILD_DIR [PROGRAM]" >&2
  exit 2
fi
program=${2:-$1/ui/tubepi}
label_baseline=$1/bench/label_window
bare_baseline=$1/bench/minimal_window
waiter=$1/bench/window_mapped
program_title=${PROGRAM_TITLE:-П-ФИЛЬТРА}
# The window in Russian, whose title is looked for, whatever the machine's language.
export LANGUAGE=ru
runs=${RUNS:-30}
memory_runs=${MEMORY_RUNS:-5}

for binary in "$program" "$label_baseline" "$bare_baseline" "$waiter"; do
  if [ ! -x "$binary" ]; then
    echo "startup.sh: $binary is missing; build it first" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
xvfb_pid=
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Xvfb picks a free display itself and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  if grep -q '^[0-9]' "$scratch/display"; then break; fi
  sleep 0.05
done
if ! grep -q '^[0-9]' "$scratch/display"; then
  echo "startup.sh: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi
DISPLAY=":$(head -n1 "$scratch/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$scratch/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Xvfb may drop a connection made right after another client closed its own, so each run
# starts after a pause, which is not timed.
pause='sleep 0.2'

echo "Start-up to the window mapped, on display $DISPLAY:"
hyperfine --shell=none --warmup 3 --runs "$runs" --prepare "$pause" \
  --export-csv "$scratch/startup.csv" \
  --command-name tubepi "'$waiter' '$program_title' '$program'" \
  --command-name label_window "'$waiter' label_window '$label_baseline'" \
  --command-name minimal_window "'$waiter' minimal_window '$bare_baseline'"

# The peak resident set of the program, which the waiter outgrows by far, up to its window
# being mapped (kB); the median of the runs.
peak_memory() {
  local title=$1 binary=$2
  for _ in $(seq "$memory_runs"); do
    $pause
    /usr/bin/time -f %M -o "$scratch/rss" "$waiter" "$title" "$binary" || exit 1
    tail -n1 "$scratch/rss"
  done | sort -n | awk '{ value[NR] = $1 } END { print value[int((NR + 1) / 2)] }'
}
program_memory=$(peak_memory "$program_title" "$program")
label_memory=$(peak_memory label_window "$label_baseline")
bare_memory=$(peak_memory minimal_window "$bare_baseline")

echo
# Wall time is what a user waits; medians keep a stray slow run on a busy machine from
# deciding the ratio, and the processor time (user + system) is steadier still. Rows 2, 3, 4
# of the CSV are tubepi, label_window and minimal_window.
awk -F, -v memory="$program_memory $label_memory $bare_memory" '
  NR > 1 { median[NR] = $4 * 1000; mean[NR] = $2 * 1000; sd[NR] = $3 * 1000; cpu[NR] = ($5 + $6) * 1000 }
  END {
    split(memory, rss, " ")
    printf "%-12s %-22s %-22s %-22s %s\n", "", "tubepi", "label_window", "minimal_window", "ratio to label, to bare"
    printf "%-12s %-22s %-22s %-22s %.2f, %.2f (goal to label <= 1.25)\n", "start-up",
      sprintf("%.1f ms", median[2]), sprintf("%.1f ms", median[3]), sprintf("%.1f ms", median[4]),
      median[2] / median[3], median[2] / median[4]
    printf "%-12s %-22s %-22s %-22s\n", "  mean",
      sprintf("%.1f +- %.1f ms", mean[2], sd[2]), sprintf("%.1f +- %.1f ms", mean[3], sd[3]),
      sprintf("%.1f +- %.1f ms", mean[4], sd[4])
    printf "%-12s %-22s %-22s %-22s %.2f, %.2f\n", "  cpu time",
      sprintf("%.1f ms", cpu[2]), sprintf("%.1f ms", cpu[3]), sprintf("%.1f ms", cpu[4]),
      cpu[2] / cpu[3], cpu[2] / cpu[4]
    printf "%-12s %-22s %-22s %-22s %.2f, %.2f (goal to label <= 1.25)\n", "peak memory",
      rss[1] " kB", rss[2] " kB", rss[3] " kB", rss[1] / rss[2], rss[1] / rss[3]
  }' "$scratch/startup.csv"
