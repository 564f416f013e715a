#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition with emscripten into the static folder build-web/ (the page, its
# script, the WebAssembly, the tile sheet and the icons); the CMake tree stays in build-wasm/.
set -eu
cd "$(dirname "$0")/.."
tools/setup-debian.sh
# emscripten's optimiser looks for Debian's acorn, which another Node.js does not see.
export NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs"
emcmake cmake --preset web >/dev/null
cmake --build --preset web -j"${JOBS:-2}"
echo "build-web/: $(ls build-web | tr '\n' ' ')"
