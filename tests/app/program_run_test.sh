#!/usr/bin/env bash
# Starts the real program as a user would, from another folder, and checks what a run leaves:
# a second start ends at once with nothing shown and nothing touched, the working files exist
# while it runs and are gone after it ends, an unchanged settings file comes back with only
# its value lines normalised, the leftovers of killed saves are removed at start, and a save
# that fails at logout is reported on standard error without holding the program up.
# Usage: program_run_test.sh KVARVIN_BINARY ASSETS_DIR TEST_DATA_DIR
set -u
binary=$1 assets=$2 data=$3
dir=$(mktemp -d)
trap 'kill $first 2>/dev/null; rm -rf "$dir"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The network libraries come with the network module, not with the program itself.
readelf -d "$binary" | grep -q 'libQt6Network' && fail "the program itself needs the network libraries"

cp -r "$assets"/. "$dir"/
cp "$binary" "$dir"/kvarvin
cp "$data/settings_odd_lines.ini" "$dir"/kvarvin.ini
printf 'old estimate that must not survive the start' > "$dir"/Rez1ob.txt
printf 'half a settings file' > "$dir"/kvarvin.ini.kvarvin-tmp-kmGjYT
printf "the user's own" > "$dir"/notes.kmGjYT

cd /
"$dir"/kvarvin &
first=$!
for _ in $(seq 1 200); do
    [ "$(stat -c %s "$dir"/Rez1bl.txt 2>/dev/null)" = 208 ] && break
    sleep 0.05
done
[ "$(stat -c %s "$dir"/Rez1ob.txt)" = 208 ] || fail "estimate file not reset at start"
cmp -s "$dir"/Rez1ob.txt <(head -c 208 /dev/zero) || fail "estimate file not all zero"
sleep 0.5

# The second instance: ends at once with status 0 and changes no file.
before=$(ls -l --time-style=+%s.%N "$dir" | md5sum)
start=$(date +%s%N)
timeout 5 "$dir"/kvarvin
status=$?
elapsed_ms=$(( ($(date +%s%N) - start) / 1000000 ))
[ $status = 0 ] || fail "second instance ended with status $status"
[ $elapsed_ms -lt 1000 ] || fail "second instance took ${elapsed_ms} ms"
[ "$(ls -l --time-style=+%s.%N "$dir" | md5sum)" = "$before" ] || fail "second instance touched files"
kill -0 $first 2>/dev/null || fail "first instance ended"

# Ending the first instance the way a session logout does runs the normal shutdown.
kill -TERM $first
wait $first
for f in Rez1ob.txt Rez1bl.txt Rez1b.txt; do
    [ -e "$dir/$f" ] && fail "$f left after exit"
done
cmp "$dir"/kvarvin.ini "$data/settings_odd_lines_saved.ini" ||
    fail "settings file changed beyond its value lines"
[ -e "$dir"/kvarvin.ini.kvarvin-tmp-kmGjYT ] && fail "leftover of a killed save kept"
[ -e "$dir"/notes.kmGjYT ] || fail "a file that only looks like a leftover was removed"

# A read-only settings file at logout: the failed save goes to standard error, nothing waits
# for a person, and the file keeps its content and its permission bits.
chmod 0444 "$dir"/kvarvin.ini
before=$(md5sum < "$dir"/kvarvin.ini)
"$dir"/kvarvin 2>"$dir"/stderr.txt &
first=$!
for _ in $(seq 1 200); do
    [ "$(stat -c %s "$dir"/Rez1bl.txt 2>/dev/null)" = 208 ] && break
    sleep 0.05
done
sleep 0.5
kill -TERM $first
for _ in $(seq 1 100); do
    kill -0 $first 2>/dev/null || break
    sleep 0.05
done
kill -0 $first 2>/dev/null && fail "a failed save at logout held the program up"
wait $first
grep -q "Настройки не сохранены" "$dir"/stderr.txt || fail "failed save not on standard error"
grep -q "kvarvin.ini" "$dir"/stderr.txt || fail "the message does not name the file"
[ "$(md5sum < "$dir"/kvarvin.ini)" = "$before" ] || fail "read-only settings file replaced"
[ "$(stat -c %a "$dir"/kvarvin.ini)" = 444 ] || fail "read-only settings file made writable"
echo "1 passed, 0 failed"
