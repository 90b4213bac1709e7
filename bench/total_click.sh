#!/usr/bin/env bash
# "Итог" as the user sees it: a real click on the ceiling tab's "Итог" (through XTEST, under
# Xvfb) until the result page and the room scheme window are painted and the screen is quiet,
# against a yardstick window whose button puts the same report into a text box. The first
# and the second click of each start are measured, the scheme window closed between them so
# that both show the same; RUNS starts of each, interleaved; medians.
# Usage: bench/total_click.sh [BUILD_DIR] [RUNS] [QUIET_MS]
# KVARVIN_BENCH_INSTANCE=NAME gives the measured program a single-instance name of its own,
# so the benchmark can run while someone else runs the program. BASELINE=PROGRAM measures
# another build of the program too (an older kvarvin, say), interleaved with the others.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${2:-11}
quiet=${3:-500}
source "$root/bench/screen_bench_setup.sh"
probe=$build/bin/screen_probe

# The program runs from a copy of its folder whose settings hide the drawing window
# ("чертеж"), so that a click shows the result page and the scheme window, as the yardstick
# shows its text box (and the drawing window would cover the scheme window's close button).
# A baseline runs from a copy of its own folder with the same setting.
folder_copy() {
    local copy
    copy=$(mktemp -d)
    cp -a "$1/." "$copy/"
    sed -i "11s/^1/0/" "$copy/kvarvin.ini"
    echo "$copy"
}
program_folder=$(folder_copy "$build/bin")
baseline_folder=
[ -n "${BASELINE:-}" ] && baseline_folder=$(folder_copy "$(dirname "$BASELINE")")

pid=
stop() { if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; wait "$pid" 2>/dev/null || true; pid=; fi; }
trap 'stop; rm -rf "$program_folder" ${baseline_folder:+"$baseline_folder"}' EXIT

# Starts a window and sets x and y to its top-left corner once it is shown. A window of the
# same size already on the screen (left by an earlier start, or someone's kvarvin) would be
# found and clicked instead, so the benchmark waits a moment for it to go and then stops.
start() {
    for _ in $(seq 1 20); do "$probe" find 818 360 >/dev/null 2>&1 || break; sleep 0.05; done
    if "$probe" find 818 360 >/dev/null 2>&1; then
        echo "total_click: a window of 818 x 360 is already on the screen; close it first" >&2
        exit 1
    fi
    "$@" 2>"$XDG_RUNTIME_DIR/stderr" &
    pid=$!
    for _ in $(seq 1 200); do
        if ! kill -0 "$pid" 2>/dev/null; then
            wait "$pid" && code=0 || code=$?
            echo "total_click: $1 ended (exit code $code) without showing its window" >&2
            sed 's/^/  /' "$XDG_RUNTIME_DIR/stderr" >&2
            [ "$code" = 0 ] && echo "  another instance may be running: set KVARVIN_BENCH_INSTANCE=NAME" >&2
            exit 1
        fi
        if where=$("$probe" find 818 360 2>/dev/null); then read -r x y <<<"$where"; return; fi
        sleep 0.05
    done
    echo "total_click: $1 showed no window within 10 s" >&2
    exit 1
}

# The "Итог" button of the ceiling page and the yardstick's button sit at the same place.
button_x=352 button_y=285
# One start of a program: the ceiling tab, the first "Итог", the scheme window closed again
# (so that the second click shows what the first showed), the second "Итог".
measure_program() {
    start "$1"
    "$probe" click $((x + 104)) $((y + 157)) "$quiet" >/dev/null  # the ceiling tab
    first=$("$probe" click $((x + button_x)) $((y + button_y)) "$quiet" --expect-map)
    read -r sx sy <<<"$("$probe" find 338 335)"
    "$probe" click $((sx + 312)) $((sy + 16)) "$quiet" >/dev/null
    second=$("$probe" click $((x + button_x)) $((y + button_y)) "$quiet" --expect-map)
    stop
}

program_first=() program_second=() yard_first=() yard_second=() base_first=() base_second=()
for run in $(seq 0 "$runs"); do  # run 0 warms the file cache and is not counted
    measure_program "$program_folder/kvarvin_startup_probe"
    [ "$run" -gt 0 ] && program_first+=("$first") && program_second+=("$second")

    start "$build/bin/yardstick_window" button
    first=$("$probe" click $((x + button_x)) $((y + button_y)) "$quiet")
    second=$("$probe" click $((x + button_x)) $((y + button_y)) "$quiet")
    stop
    [ "$run" -gt 0 ] && yard_first+=("$first") && yard_second+=("$second")

    if [ -n "${BASELINE:-}" ]; then
        measure_program "$baseline_folder/$(basename "$BASELINE")"
        [ "$run" -gt 0 ] && base_first+=("$first") && base_second+=("$second")
    fi
done

median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }
pf=$(printf '%s\n' "${program_first[@]}" | median)
ps=$(printf '%s\n' "${program_second[@]}" | median)
yf=$(printf '%s\n' "${yard_first[@]}" | median)
ys=$(printf '%s\n' "${yard_second[@]}" | median)
if [ -n "${VERBOSE:-}" ]; then
    echo "kvarvin first:  ${program_first[*]}"
    echo "kvarvin second: ${program_second[*]}"
    echo "yardstick first:  ${yard_first[*]}"
    echo "yardstick second: ${yard_second[*]}"
    [ -n "${BASELINE:-}" ] && echo "baseline first:  ${base_first[*]}" && echo "baseline second: ${base_second[*]}"
fi
echo "click to painted and quiet, drawing window off, medians of $runs starts (ms; load: $(cut -d' ' -f1-3 /proc/loadavg)):"
echo "                 first click   second click"
printf "kvarvin          %8s      %8s\n" "$pf" "$ps"
printf "yardstick        %8s      %8s\n" "$yf" "$ys"
if [ -n "${BASELINE:-}" ]; then
    printf "baseline         %8s      %8s   (%s)\n" "$(printf '%s\n' "${base_first[@]}" | median)" \
        "$(printf '%s\n' "${base_second[@]}" | median)" "$BASELINE"
fi
awk -v pf="$pf" -v ps="$ps" -v yf="$yf" -v ys="$ys" 'BEGIN {
    printf "kvarvin / yardstick: first %.2fx, second %.2fx (target <= 1.5x)\n", pf / yf, ps / ys
    printf "kvarvin first / second: %.2f (target: the first no slower)\n", pf / ps
}'
