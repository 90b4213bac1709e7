#!/usr/bin/env bash
# Start-up time of Kvarvin against a minimal Qt Widgets window, measured in the same run:
# from process start to the main window shown and idle, median of RUNS runs each, under Xvfb.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]   (BUILD_DIR configured with -DKVARVIN_BENCH=ON)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${2:-41}
# This measures the program, not the network: the content refresh stays off unless asked for.
export KVARVIN_CONTENT_URL=${KVARVIN_CONTENT_URL-}
if [ ! -x "$build/bin/kvarvin_startup_probe" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVARVIN_TESTS=OFF -DKVARVIN_BENCH=ON
fi
cmake --build "$build" -j2 --target kvarvin_startup_probe minimal_window_probe kvarvin_assets >/dev/null

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" "$build" "$runs"
fi

measure() {  # prints milliseconds from spawn to the probe's time stamp
    local start stamp
    start=$(date +%s%N)
    stamp=$("$1" 2>/dev/null | tail -n 1)
    echo $(( (stamp - start) / 1000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

program=() minimal=()
measure "$build/bin/kvarvin_startup_probe" >/dev/null  # warm the file cache for both
measure "$build/bin/minimal_window_probe" >/dev/null
for _ in $(seq 1 "$runs"); do
    program+=("$(measure "$build/bin/kvarvin_startup_probe")")
    minimal+=("$(measure "$build/bin/minimal_window_probe")")
done
[ -n "${VERBOSE:-}" ] && echo "program: ${program[*]}" && echo "minimal: ${minimal[*]}"
p=$(printf '%s\n' "${program[@]}" | median)
m=$(printf '%s\n' "${minimal[@]}" | median)
echo "kvarvin start-up:        $p ms (median of $runs)"
echo "minimal Qt window:       $m ms (median of $runs)"
awk -v p="$p" -v m="$m" 'BEGIN {printf "ratio:                   %.2fx (target <= 1.5x)\n", p/m}'
