#!/usr/bin/env bash
# The real program refreshes its content from the server KVARVIN_CONTENT_URL names, here a
# small HTTP server on 127.0.0.1 that has test.ini, sap.ini and 1.bmp but not 2.bmp: those
# three are replaced, the rest keep their bytes, and the window still opens. Then with the
# server refusing connections the program starts as quickly as with the refresh off.
# Usage: program_content_test.sh KVARVIN_BINARY ASSETS_DIR
set -u
binary=$1 assets=$2
dir=$(mktemp -d)
server=""
trap 'kill $program $server 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

mkdir -p "$dir/app" "$dir/site/sap/ruredevazuz"
cp -r "$assets"/. "$dir/app"/
cp "$binary" "$dir/app/kvarvin"
cp "$(dirname "$binary")/libkvarvin-online.so" "$dir/app/"
mkdir -p "$dir/app/ruredevazuz"
for f in test.ini sap.ini 1.bmp 2.bmp 3.bmp 4.bmp 5.bmp 6.bmp; do
    printf 'old %s' "$f" >"$dir/app/ruredevazuz/$f"
done
for f in test.ini sap.ini 1.bmp; do printf 'new %s' "$f" >"$dir/site/sap/ruredevazuz/$f"; done

python3 - "$dir/site" "$dir/port" "$dir/requests" <<'PY' &
import functools, http.server, sys
site, port_file, log_file = sys.argv[1:4]
class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, fmt, *args):
        pass
    def log_request(self, code="-", size="-"):  # once per request, whatever its answer
        with open(log_file, "a") as log:
            log.write("%s %s\n" % (self.path, self.headers.get("User-Agent")))
server = http.server.HTTPServer(("127.0.0.1", 0), functools.partial(Handler, directory=site))
with open(port_file, "w") as out:
    out.write(str(server.server_address[1]))
server.serve_forever()
PY
server=$!
for _ in $(seq 1 100); do [ -s "$dir/port" ] && break; sleep 0.05; done
[ -s "$dir/port" ] || fail "the local server did not start"
port=$(cat "$dir/port")

start_program() {  # URL: starts the program, waits for its working files, prints nothing
    KVARVIN_CONTENT_URL=$1 "$dir/app/kvarvin" &
    program=$!
    for _ in $(seq 1 200); do
        [ "$(stat -c %s "$dir/app/Rez1bl.txt" 2>/dev/null)" = 208 ] && return 0
        sleep 0.05
    done
    fail "the program did not start with KVARVIN_CONTENT_URL=$1"
}
stop_program() { kill -TERM $program; wait $program; }

files_before=$(ls "$dir/app/ruredevazuz" | wc -l)
cd /
start_program "http://127.0.0.1:$port/sap/ruredevazuz/"
sleep 0.5
kill -0 $program 2>/dev/null || fail "the program ended"
stop_program
for f in test.ini sap.ini 1.bmp; do
    [ "$(cat "$dir/app/ruredevazuz/$f")" = "new $f" ] || fail "$f not replaced"
done
for f in 2.bmp 3.bmp 4.bmp 5.bmp 6.bmp; do
    [ "$(cat "$dir/app/ruredevazuz/$f")" = "old $f" ] || fail "$f changed"
done
[ "$(ls "$dir/app/ruredevazuz" | wc -l)" = "$files_before" ] || fail "files left beside the content"
expected="/sap/ruredevazuz/test.ini /sap/ruredevazuz/sap.ini /sap/ruredevazuz/1.bmp /sap/ruredevazuz/2.bmp"
[ "$(cut -d' ' -f1 "$dir/requests" | xargs)" = "$expected" ] ||
    fail "requests were: $(cut -d' ' -f1 "$dir/requests" | xargs)"
grep -qv "Mozilla/3.0 (compatible; Indy Library)" "$dir/requests" && fail "another user agent"

# A server that refuses: the window opens as soon as with the refresh off.
kill $server; wait $server 2>/dev/null; server=""
for url in "" "http://127.0.0.1:$port/sap/ruredevazuz/"; do
    begin=$(date +%s%N)
    start_program "$url"
    elapsed_ms=$((($(date +%s%N) - begin) / 1000000))
    stop_program
    [ $elapsed_ms -lt 3000 ] || fail "start took $elapsed_ms ms with KVARVIN_CONTENT_URL=$url"
done
for f in test.ini sap.ini 1.bmp; do
    [ "$(cat "$dir/app/ruredevazuz/$f")" = "new $f" ] || fail "$f lost after a refused refresh"
done
echo "1 passed, 0 failed"
