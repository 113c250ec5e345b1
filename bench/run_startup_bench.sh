#!/bin/sh
# Start-up under Wine: the real exe's time to a visible dialog with 1,000
# add-on archives in its Main folder against an empty Main folder.
#
#     bench/run_startup_bench.sh [ARCHIVE_FOLDER] [RUNS]
#
# ARCHIVE_FOLDER (default: $TMPDIR/brennock-pak-bench) is filled by
# make_pk3s.py when it holds no *.pk3 yet. Builds build/win32 (or the Windows
# build folder BRENNOCK_WIN32_DIR names) and runs startup_bench.py in the
# end-to-end tests' set-up: their Wine prefix, here under build/bench-wine, and
# their Xvfb when there is no display. Goal: a ratio of at most 1.5.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
folder=${1:-${TMPDIR:-/tmp}/brennock-pak-bench}
runs=${2:-7}
win32=${BRENNOCK_WIN32_DIR:-}

if ! ls "$folder"/*.pk3 >/dev/null 2>&1; then
    python3 "$here/make_pk3s.py" "$folder"
fi
if [ -z "$win32" ]; then
    win32=$source_dir/build/win32
    cmake --preset win32 -S "$source_dir" >/dev/null
fi
cmake --build "$win32" -j2 --target brennock startup_timer uiclient fake_mohaa hold_file >/dev/null
exec python3 "$here/startup_bench.py" "$win32" "$source_dir/build/bench-wine" "$folder" "$runs"
