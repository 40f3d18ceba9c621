# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the window-manager tests, with `program` and `test_name` set: a virtual display of
# its own with openbox on it, and the program started there under Wine (cmake/wine-run.sh, in
# WINEPREFIX if set), Russian whatever the user's languages, since its windows are found by
# their Russian captions. Everything started is ended on exit.

runner=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/../../cmake/wine-run.sh

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "$test_name: $*" >&2
    exit 1
}

# Waits up to ten seconds for a command to succeed.
wait_for() {
    for _ in $(seq 100); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    return 1
}

Xvfb -displayfd 3 -screen 0 1280x1024x24 3>"$scratch/display" >/dev/null 2>&1 &
pids+=($!)
wait_for test -s "$scratch/display" || fail "Xvfb did not start"
export DISPLAY=:$(cat "$scratch/display")

openbox >"$scratch/openbox.log" 2>&1 &
pids+=($!)
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"' || fail "openbox did not start"

"$runner" "$program" --lang ru >"$scratch/program.log" 2>&1 &
program_pid=$!
pids+=("$program_pid")
