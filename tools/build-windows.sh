#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Windows edition with the MinGW-w64 cross compiler: build-windows/Kalvera.exe, the
# portable zip and the installer beside it.
# Usage: tools/build-windows.sh [BUILD_DIR]   (default: build-windows, shared with the tests)
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${1:-${KALVERA_WINDOWS_BUILD:-$source_dir/build-windows}}
"$source_dir/tools/setup-debian.sh"

cmake -S "$source_dir" --preset windows -B "$build_dir"
cmake --build "$build_dir" -j2 --target Kalvera windows-packages
ls -l "$build_dir"/Kalvera.exe "$build_dir"/Kalvera-*-win64.zip "$build_dir"/Kalvera-*-win64-setup.exe
