# Shared start of the benchmarks that watch the screen; sourced with `build`, `runs` and
# `quiet` set. Builds what they run (configuring a Release build folder the first time),
# keeps the content refresh off unless asked for, and runs the calling script again under
# Xvfb when there is no display.
export KVARVIN_CONTENT_URL=${KVARVIN_CONTENT_URL-}
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKVARVIN_TESTS=OFF -DKVARVIN_BENCH=ON
fi
cmake --build "$build" -j2 --target kvarvin_startup_probe yardstick_window screen_probe kvarvin_assets >/dev/null

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" bash "$0" "$build" "$runs" "$quiet"
fi
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
