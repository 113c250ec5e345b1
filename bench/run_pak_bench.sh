#!/bin/sh
# The map search benchmark: walks 1,000 add-on archives of 100 entries (four
# of them maps) and times it against `unzip -Z1 '*.pk3'` on the same files.
#
#     bench/run_pak_bench.sh [ARCHIVE_FOLDER] [RUNS]
#
# ARCHIVE_FOLDER (default: $TMPDIR/brennock-pak-bench) is filled by
# make_pk3s.py when it holds no *.pk3 yet; delete its archives to make new ones.
# Needs cmake, a C++17 compiler, python3 and Info-ZIP unzip.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
source_dir=$(dirname "$here")
folder=${1:-${TMPDIR:-/tmp}/brennock-pak-bench}
runs=${2:-7}
build=${BRENNOCK_BENCH_BUILD:-$source_dir/build/bench}

if ! ls "$folder"/*.pk3 >/dev/null 2>&1; then
    python3 "$here/make_pk3s.py" "$folder"
fi

# An optimised build of its own: timing a sanitised or debug build says little.
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBRENNOCK_SANITIZE=OFF >/dev/null
cmake --build "$build" --target pak_bench -j2 >/dev/null
"$build/bench/pak_bench" "$folder" "$runs"
