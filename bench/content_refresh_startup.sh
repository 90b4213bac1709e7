#!/usr/bin/env bash
# What the content refresh adds to start-up when the content server is out of reach: from exec
# to the main window painted and idle (bench/screen_probe), with the refresh off
# (KVARVIN_CONTENT_URL empty), with a server that refuses connections, with one that takes the
# connection and never answers, and with one whose connections never complete. All three servers are sockets on
# 127.0.0.1 made by this script; nothing leaves the machine. Medians of interleaved runs.
# Usage: bench/content_refresh_startup.sh [BUILD_DIR] [RUNS] [QUIET_MS]  (RUNS for the fast
#        cases, the slow ones run RUNS/4 + 1 times)
# KVARVIN_BENCH_INSTANCE=NAME gives the measured program a single-instance name of its own.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build/bench}
runs=${2:-21}
quiet=${3:-500}
source "$root/bench/screen_bench_setup.sh"

# The servers: prints the refused, the silent and the blackholed port, then holds them.
ports=$(mktemp)
python3 - "$ports" <<'PY' &
import socket, sys, time
def listener(backlog):
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    s.listen(backlog)
    return s
refused = socket.socket(); refused.bind(("127.0.0.1", 0))  # bound, never listening
silent = listener(16)          # the kernel takes connections; nobody reads or answers
blackholed = listener(0)       # its queue is filled at once, so later connects never complete
fillers = []
for _ in range(4):
    f = socket.socket(); f.setblocking(False)
    try:
        f.connect(("127.0.0.1", blackholed.getsockname()[1]))
    except BlockingIOError:
        pass
    fillers.append(f)
with open(sys.argv[1], "w") as out:
    out.write("%d %d %d\n" % (refused.getsockname()[1], silent.getsockname()[1],
                              blackholed.getsockname()[1]))
time.sleep(3600)
PY
servers=$!
trap 'kill $servers 2>/dev/null; rm -f "$ports"' EXIT
for _ in $(seq 1 50); do [ -s "$ports" ] && break; sleep 0.1; done
read -r refused silent blackholed <"$ports"

measure() {  # URL -> microseconds from exec to the window painted and idle
    KVARVIN_CONTENT_URL=$1 "$build/bin/screen_probe" launch "$quiet" \
        "$build/bin/kvarvin_startup_probe" 2>"$XDG_RUNTIME_DIR/stderr" || {
        echo "content_refresh_startup: the program was not measured:" >&2
        grep -v XDG_RUNTIME_DIR "$XDG_RUNTIME_DIR/stderr" | sed 's/^/  /' >&2
        exit 1
    }
}
median() { sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f", m/1000}'; }

declare -A url=(
    [off]=""
    [refused]="http://127.0.0.1:$refused/sap/ruredevazuz/"
    [silent]="http://127.0.0.1:$silent/sap/ruredevazuz/"
    [blackholed]="http://127.0.0.1:$blackholed/sap/ruredevazuz/"
)
declare -A times=()
measure "" >/dev/null  # warm the file cache
for i in $(seq 1 "$runs"); do
    for case in off refused; do times[$case]+="$(measure "${url[$case]}") "; done
    if [ $((i % 4)) = 1 ]; then
        for case in silent blackholed; do times[$case]+="$(measure "${url[$case]}") "; done
    fi
done
off=$(printf '%s\n' ${times[off]} | median)
for case in off refused silent blackholed; do
    m=$(printf '%s\n' ${times[$case]} | median)
    [ -n "${VERBOSE:-}" ] && echo "$case: ${times[$case]}"
    awk -v c="$case" -v m="$m" -v o="$off" -v n="$(wc -w <<<"${times[$case]}")" \
        'BEGIN {printf "%-11s %8.1f ms  adds %7.1f ms  (median of %d)\n", c, m, m - o, n}'
done
echo "targets: refused adds <= 50 ms, silent and blackholed add <= 3000 ms"
