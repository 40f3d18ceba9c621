#!/usr/bin/env bash
# Times tubepi from its start to its window mapped, and measures its peak memory up to then,
# against an empty Qt window of the same size, on a private Xvfb display.
#
# Usage: bench/startup.sh BUILD_DIR          (BUILD_DIR/ui/tubepi against BUILD_DIR/bench/minimal_window)
#        bench/startup.sh PROGRAM BASELINE   (window_mapped is taken from beside BASELINE)
# Environment: RUNS (timed runs per program, default 30), MEMORY_RUNS (default 5),
# PROGRAM_TITLE (a part of the program's window title, default "П-ФИЛЬТРА").
# Needs: Xvfb (xvfb), hyperfine, /usr/bin/time (time).
set -euo pipefail

if [ $# -eq 1 ]; then
  program=$1/ui/tubepi
  baseline=$1/bench/minimal_window
elif [ $# -eq 2 ]; then
  program=$1
  baseline=$2
else
  echo "usage: $0 BUILD_DIR | $0 PROGRAM BASELINE" >&2
  exit 2
fi
waiter=$(dirname "$baseline")/window_mapped
program_title=${PROGRAM_TITLE:-П-ФИЛЬТРА}
baseline_title=minimal_window
runs=${RUNS:-30}
memory_runs=${MEMORY_RUNS:-5}

for binary in "$program" "$baseline" "$waiter"; do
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
  --command-name minimal_window "'$waiter' '$baseline_title' '$baseline'"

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
baseline_memory=$(peak_memory "$baseline_title" "$baseline")

echo
# Wall time is what a user waits; medians keep a stray slow run on a busy machine from
# deciding the ratio, and the processor time (user + system) is steadier still.
awk -F, -v program_memory="$program_memory" -v baseline_memory="$baseline_memory" '
  NR > 1 { median[NR] = $4 * 1000; mean[NR] = $2 * 1000; sd[NR] = $3 * 1000; cpu[NR] = ($5 + $6) * 1000 }
  END {
    printf "start-up     tubepi %.1f ms   minimal_window %.1f ms   ratio %.2f (goal <= 1.25; medians)\n",
      median[2], median[3], median[2] / median[3]
    printf "  mean       tubepi %.1f ± %.1f ms   minimal_window %.1f ± %.1f ms\n",
      mean[2], sd[2], mean[3], sd[3]
    printf "  cpu time   tubepi %.1f ms   minimal_window %.1f ms   ratio %.2f\n",
      cpu[2], cpu[3], cpu[2] / cpu[3]
    printf "peak memory  tubepi %d kB   minimal_window %d kB   ratio %.2f (goal <= 1.25)\n",
      program_memory, baseline_memory, program_memory / baseline_memory
  }' "$scratch/startup.csv"
