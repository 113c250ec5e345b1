#!/usr/bin/env bash
# Builds everything and runs every test: the core's unit tests under ASan and
# UBSan, a check of the exe's imports, the fuzz targets for a short while, and
# the end-to-end tests that drive the real exe under Wine and Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
jobs=$(nproc)

echo "== Windows build (MinGW-w64, i686, static)"
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j"$jobs"
bash scripts/check-exe.sh build/win32/brennock.exe

echo "== Fuzz targets (30 s each)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
for target in build/fuzz/fuzz_*; do
    [ -x "$target" ] || continue
    name=$(basename "$target")
    corpus=build/fuzz/corpus-$name
    mkdir -p "$corpus"
    seeds=tests/fuzz/corpus/${name#fuzz_}
    dirs=("$corpus")
    [ -d "$seeds" ] && dirs+=("$seeds")
    # The real server.cfg files seed the configuration round trip too.
    if [ "$name" = fuzz_config ]; then dirs+=(tests/fixtures/server_cfg); fi
    echo "-- $name"
    "$target" -max_total_time=30 "${dirs[@]}" 2>"build/fuzz/$name.log" ||
        { tail -40 "build/fuzz/$name.log"; exit 1; }
    grep -E "DONE|Done" "build/fuzz/$name.log" | tail -1 || true
done

echo "== Unit and end-to-end tests (native, ASan + UBSan)"
cmake --preset native-asan >/dev/null
cmake --build --preset native-asan -j"$jobs"
ctest --preset native-asan --timeout 600
