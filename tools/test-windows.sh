#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-builds the parts that need no Qt for 64-bit Windows with MinGW-w64 (the Windows edition,
# its zip and installer among them) and runs their tests under Wine, in a Wine prefix of its
# own that is removed afterwards; the end-to-end and installer tests make their own.
# Usage: tools/test-windows.sh [extra ctest arguments]
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${KALVERA_WINDOWS_BUILD:-$source_dir/build-windows}

cmake -S "$source_dir" --preset windows -B "$build_dir"
cmake --build "$build_dir" -j2

# A Wine prefix of its own for the tests, in a temporary folder.
. "$source_dir/tools/wine-session.sh"
trap wine_session_end EXIT
trap 'exit 130' INT TERM
wine_session_start

status=0
(cd "$build_dir" && ctest --output-on-failure "$@") || status=$?
# The Windows edition's benchmarks once, for a moment, so none of them rots.
"$source_dir/bench/win32/run.sh" --smoke "$build_dir" >/dev/null || status=$?
exit $status
