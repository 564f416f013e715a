#!/bin/sh
# Cross-builds the parts that need no Qt for 64-bit Windows with MinGW-w64 (the Windows edition,
# its zip and installer among them) and runs their tests under Wine, in a Wine prefix of its
# own that is removed afterwards; the end-to-end and installer tests make their own.
# Usage: tools/test-windows.sh [extra ctest arguments]
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${KALVERA_WINDOWS_BUILD:-$source_dir/build-windows}
wineserver=/usr/lib/wine/wineserver

cmake -S "$source_dir" -B "$build_dir" \
    -DCMAKE_TOOLCHAIN_FILE="$source_dir/cmake/mingw-w64.cmake" -DKALVERA_QT=OFF
cmake --build "$build_dir" -j2

# Everything Wine keeps goes into one temporary folder: the prefix, and a home of its own, as
# Wine's helpers write menus and caches under $HOME.
scratch=$(mktemp -d "${TMPDIR:-/tmp}/kalvera-wine.XXXXXX")
mkdir "$scratch/prefix" "$scratch/home"
WINEPREFIX=$scratch/prefix
HOME=$scratch/home
WINEDEBUG=-all
# No menu entries, no .NET or browser engine: the tests need none of them.
WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEPREFIX HOME WINEDEBUG WINEDLLOVERRIDES

finish() {
    "$wineserver" -k 2>/dev/null || true
    "$wineserver" -w 2>/dev/null || true
    rm -rf "$scratch"
}
trap finish EXIT
trap 'exit 130' INT TERM

# One server for the whole run: without it every test waits for Wine's helpers to let go of
# the output pipe.
"$wineserver" -p
/usr/lib/wine/wine64 wineboot -i >/dev/null 2>&1

status=0
(cd "$build_dir" && ctest --output-on-failure "$@") || status=$?
# The Windows edition's benchmarks once, for a moment, so none of them rots.
"$source_dir/bench/win32/run.sh" --smoke "$build_dir" >/dev/null || status=$?
exit $status
