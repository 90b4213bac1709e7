#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and UBSan, runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DKVARVIN_SANITIZE=ON -DKVARVIN_TESTS=ON -DKVARVIN_BENCH=ON
cmake --build "$root/build/test" -j2
cd "$root/build/test"
ctest --output-on-failure -j2
