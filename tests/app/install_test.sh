#!/usr/bin/env bash
# Installs the program the usual Linux way into a folder of its own, makes the installed files
# read-only as a package leaves them, and starts it as a user would: the user's files go to the
# user's folder, seeded from the shipped ones, and nothing in the installed tree changes.
# Usage: install_test.sh BUILD_DIR
set -u
build=$1
dir=$(mktemp -d)
pid=
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

cmake --install "$build" --prefix "$dir/usr" >/dev/null || fail "install failed"
prefix=$dir/usr
module=$(cd "$prefix" && find lib* -name libkvarvin-online.so)
[ -n "$module" ] || fail "the network module not installed"
for f in bin/kvarvin bin/kvarvin-calc share/kvarvin/kvarvin.ini share/kvarvin/picture/title.png \
         share/kvarvin/hlp.htm "share/kvarvin/strmat kvarvin ri-zede" share/kvarvin/ruredevazuz \
         share/applications/kvarvin.desktop share/icons/hicolor/48x48/apps/kvarvin.png \
         share/icons/hicolor/256x256/apps/kvarvin.png share/man/man1/kvarvin-calc.1; do
    [ -e "$prefix/$f" ] || fail "$f not installed"
done
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$prefix/share/applications/kvarvin.desktop" | grep -v '^.*: hint:' &&
        fail "desktop entry not valid"
fi
chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort | md5sum)

# A content server of the test's own, so that the installed program must find its network
# module to refresh test.ini.
mkdir -p "$dir/site/ruredevazuz"
printf 'new test.ini' >"$dir/site/ruredevazuz/test.ini"
python3 -u -m http.server --bind 127.0.0.1 --directory "$dir/site" 0 >"$dir/server.out" 2>/dev/null &
server=$!
trap '[ -n "$pid" ] && kill $pid 2>/dev/null; kill $server 2>/dev/null; chmod -R u+w "$dir"; rm -rf "$dir"' EXIT
for _ in $(seq 1 100); do grep -q ' port ' "$dir/server.out" && break; sleep 0.05; done
port=$(sed -n 's/.* port \([0-9]*\).*/\1/p' "$dir/server.out")
[ -n "$port" ] || fail "the local server did not start"

export HOME=$dir/home XDG_DATA_HOME=
mkdir -p "$HOME"
user=$HOME/.local/share/kvarvin
cd /
KVARVIN_CONTENT_URL=http://127.0.0.1:$port/ruredevazuz/ "$prefix/bin/kvarvin" &
pid=$!
for _ in $(seq 1 200); do
    [ "$(stat -c %s "$user/Rez1bl.txt" 2>/dev/null)" = 208 ] && break
    sleep 0.05
done
[ -e "$user/Rez1ob.txt" ] || fail "working files not in the user's folder"
for f in kvarvin.ini "strmat kvarvin ri-zede" ruredevazuz/sap.ini ruredevazuz/4_2.bmp; do
    cmp -s "$user/$f" "$prefix/share/kvarvin/$f" || fail "$f not copied to the user's folder"
done
for _ in $(seq 1 100); do
    [ "$(cat "$user/ruredevazuz/test.ini" 2>/dev/null)" = "new test.ini" ] && break
    sleep 0.05
done
[ "$(cat "$user/ruredevazuz/test.ini" 2>/dev/null)" = "new test.ini" ] ||
    fail "the installed program did not refresh its content (network module not found?)"
kill -TERM $pid
wait $pid
pid=
for f in Rez1ob.txt Rez1bl.txt Rez1b.txt; do
    [ -e "$user/$f" ] && fail "$f left after exit"
done
[ -s "$user/kvarvin.ini" ] || fail "settings not saved in the user's folder"
[ "$(cd "$prefix" && find . -printf '%p %s %T@\n' | sort | md5sum)" = "$before" ] ||
    fail "the installed tree changed"
# The installed kvarvin-calc lays a PDF out with the shipped report layout.
"$prefix/bin/kvarvin-calc" ceiling --pdf "$dir/report.pdf" >/dev/null 2>"$dir/calc.err" &&
    [ -s "$dir/report.pdf" ] || fail "installed kvarvin-calc --pdf: $(cat "$dir/calc.err")"
echo "1 passed, 0 failed"
