#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine, builds everything and runs every test: the normal build (with
# every benchmark run once for a moment), the same suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer, the fuzzers for a bounded time, the Qt-free parts
# cross-built for Windows and run under Wine, and the browser edition in headless Chromium.
set -eu
cd "$(dirname "$0")"
tools/setup-debian.sh
jobs=$(nproc)

# The configurations are CMakePresets.json's; each keeps its build folder.
cmake --preset release
cmake --build --preset release -j"$jobs"
ctest --preset release -j"$jobs"
# Every benchmark once, for a moment, so none of them rots; no timing is checked.
bench/run-all.sh --smoke build >/dev/null

cmake --preset asan
cmake --build --preset asan -j"$jobs"
ctest --preset asan -j"$jobs"
# The fuzzers, each for 30 seconds on a copy of its seed corpus.
tools/fuzz.sh 30

if [ -x tools/test-windows.sh ]; then
  tools/test-windows.sh -j"$jobs"
fi

# The browser edition: built with emscripten, played to a stored high score in headless Chromium.
tools/test-web.sh
