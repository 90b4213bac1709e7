#!/usr/bin/env bash
# Installs what is missing, builds Kvarvin and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVARVIN_TESTS=OFF
cmake --build "$root/build/release" -j2 --target kvarvin kvarvin-calc
exec "$root/build/release/bin/kvarvin"
