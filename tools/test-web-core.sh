#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# The rules' and the high-score table's unit tests compiled with emscripten, as the browser
# edition compiles them, and run under Node.js. GoogleTest is built from Debian's sources for
# it, so this costs about two minutes of CPU; ./test.sh leaves it out, as the native and Wine
# runs cover the same tests.
set -eu
cd "$(dirname "$0")/.."
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
# Node.js's own fetch takes the module's file path for a URL and fails; without it the module
# reads its WebAssembly from the file.
emcmake cmake --preset web-tests "-DCMAKE_CROSSCOMPILING_EMULATOR=node;--no-experimental-fetch" \
  >/dev/null
cmake --build build-wasm-tests -j"${JOBS:-2}" --target game_tests scores_tests
# Each binary whole, in one Node.js process: ctest would start one per test case.
for tests in game/game_tests scores/scores_tests; do
  node --no-experimental-fetch "build-wasm-tests/tests/$tests.js" --gtest_brief=1
done
