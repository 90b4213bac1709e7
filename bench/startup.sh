#!/usr/bin/env bash
# Start-up as the user sees it: from exec to the main window painted and idle (the last screen
# change before QUIET_MS milliseconds without any, seen through the X server's DAMAGE events
# under Xvfb), for Kvarvin and two yardsticks: an empty 818 x 360 frameless window and the same
# window showing one line of text in the program's font. RUNS runs of each, interleaved;
# medians and ratios. Fails when a program shows no window (another instance running, a crash).
# Usage: bench/startup.sh [BUILD_DIR] [RUNS] [QUIET_MS]
# KVARVIN_BENCH_INSTANCE=NAME gives the measured program a single-instance name of its own,
# so the benchmark can run while someone else runs the program. BASELINE=PROGRAM measures
# another build of the program too (an older kvarvin, say), interleaved with the others.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${2:-21}
quiet=${3:-500}
source "$root/bench/screen_bench_setup.sh"

measure() {  # prints microseconds; stops the benchmark with the reason when there is none
    "$build/bin/screen_probe" launch "$quiet" "$@" 2>"$XDG_RUNTIME_DIR/stderr" || {
        echo "startup: $1 was not measured:" >&2
        grep -v XDG_RUNTIME_DIR "$XDG_RUNTIME_DIR/stderr" | sed 's/^/  /' >&2
        grep -q "another instance" "$XDG_RUNTIME_DIR/stderr" &&
            echo "  set KVARVIN_BENCH_INSTANCE=NAME to give the benchmark an instance of its own" >&2
        exit 1
    }
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

program=() empty=() text=() base=()
for run in $(seq 0 "$runs"); do  # run 0 warms the file cache and is not counted
    p=$(measure "$build/bin/kvarvin_startup_probe")
    e=$(measure "$build/bin/yardstick_window" empty)
    t=$(measure "$build/bin/yardstick_window" text)
    [ -n "${BASELINE:-}" ] && b=$(measure "$BASELINE")
    if [ "$run" -gt 0 ]; then
        program+=("$p") empty+=("$e") text+=("$t")
        [ -n "${BASELINE:-}" ] && base+=("$b")
    fi
done
if [ -n "${VERBOSE:-}" ]; then
    echo "kvarvin: ${program[*]}"
    echo "empty:   ${empty[*]}"
    echo "text:    ${text[*]}"
    [ -n "${BASELINE:-}" ] && echo "baseline: ${base[*]}"
fi
p=$(printf '%s\n' "${program[@]}" | median)
e=$(printf '%s\n' "${empty[@]}" | median)
t=$(printf '%s\n' "${text[@]}" | median)
echo "exec to painted and idle, medians of $runs runs (ms; load: $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "kvarvin                   $p"
echo "empty window              $e"
echo "one line of text          $t"
[ -n "${BASELINE:-}" ] && echo "baseline                  $(printf '%s\n' "${base[@]}" | median)   ($BASELINE)"
awk -v p="$p" -v e="$e" -v t="$t" 'BEGIN {
    printf "kvarvin / one line of text: %.2fx (target <= 1.25x)\n", p / t
    printf "kvarvin / empty window:     %.2fx (target <= 1.5x)\n", p / e
}'
