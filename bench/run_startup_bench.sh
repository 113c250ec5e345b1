#!/bin/sh
# Start-up under Wine: the real exe's time to a visible dialog with 1,000
# add-on archives in its Main folder against an empty Main folder.
#
#     bench/run_startup_bench.sh [ARCHIVE_FOLDER] [RUNS]
#
# ARCHIVE_FOLDER (default: $TMPDIR/brennock-pak-bench) is filled by
# make_pk3s.py when it holds no *.pk3 yet. Uses a Wine prefix of its own under
# build/bench-wine and Xvfb when there is no display. Goal: a ratio of at most 1.5.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
folder=${1:-${TMPDIR:-/tmp}/brennock-pak-bench}
runs=${2:-7}
work=$source_dir/build/bench-wine

if ! ls "$folder"/*.pk3 >/dev/null 2>&1; then
    python3 "$here/make_pk3s.py" "$folder"
fi
cmake --preset win32 -S "$source_dir" >/dev/null
cmake --build "$source_dir/build/win32" -j2 --target brennock startup_timer >/dev/null

export WINEPREFIX="$work/prefix" WINEARCH=win32 WINEDEBUG=-all
mkdir -p "$work"
if [ -z "${DISPLAY:-}" ]; then
    display=:$(( 90 + $$ % 9 ))
    Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null; wineserver -k 2>/dev/null || true' EXIT
    export DISPLAY=$display
    tries=0
    until xdpyinfo >/dev/null 2>&1; do
        tries=$((tries + 1)); [ $tries -lt 100 ] || { echo "Xvfb did not start" >&2; exit 1; }
        sleep 0.1
    done
fi
[ -f "$WINEPREFIX/system.reg" ] || wineboot -i >/dev/null 2>&1
wineserver -p

# Two installations: one whose Main folder is the archive folder, one empty.
mkdir -p "$work/empty/Main" "$work/full"
ln -sfn "$folder" "$work/full/Main"
timer="$source_dir/build/win32/tools/startup_timer.exe"
exe="$source_dir/build/win32/brennock.exe"

median() {  # installation folder -> median start-up in ms
    wine reg add 'HKCU\Software\2015\MOHAA' /v basepath /t REG_SZ /d "$(winepath -w "$1")" /f >/dev/null 2>&1
    wine "$timer" "$(winepath -w "$exe")" 1 >/dev/null 2>&1 || true  # warm the cache
    wine "$timer" "$(winepath -w "$exe")" "$runs" | tr -d '\r' | tee /dev/stderr | awk '/^median/ {print $2}'
}

empty=$(median "$work/empty")
full=$(median "$work/full")
echo "start-up to a visible dialog under Wine: empty Main $empty ms, 1,000 archives $full ms"
awk -v a="$full" -v b="$empty" 'BEGIN { printf "ratio full / empty: %.2f (goal <= 1.5)\n", a / b }'
