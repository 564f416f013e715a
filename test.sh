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

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build -j"$jobs" --output-on-failure
# Every benchmark once, for a moment, so none of them rots; no timing is checked.
bench/run-all.sh --smoke build >/dev/null

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKALVERA_SANITIZE=ON -DKALVERA_BENCH=OFF
cmake --build build-asan -j"$jobs"
ASAN_OPTIONS=halt_on_error=1:detect_leaks=0 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  ctest --test-dir build-asan -j"$jobs" --output-on-failure
# The fuzzers, each for 30 seconds on a copy of its seed corpus.
tools/fuzz.sh 30

if [ -x tools/test-windows.sh ]; then
  tools/test-windows.sh -j"$jobs"
fi

# The browser edition: built with emscripten, played to a stored high score in headless Chromium.
tools/test-web.sh
