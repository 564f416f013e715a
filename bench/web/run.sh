#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# The browser edition's benchmark: builds the page and the benchmark's module, then measures
# them in headless Chromium (bench/web/bench-web.mjs), and the first view on cold loads beside
# the floor page, also with the CPU slowed four times (bench/web/cold.mjs). --smoke runs
# everything once for a moment, only to show that it still runs.
set -eu
cd "$(dirname "$0")/../.."
tools/build-web.sh >/dev/null
NODE_PATH="${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs" \
  cmake --build build-wasm -j"${JOBS:-2}" --target kalvera-web-bench >/dev/null
[ -d tests/web/node_modules ] ||
  (cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)
limit=1200
[ "${1:-}" = --smoke ] && limit=180
timeout "$limit" node bench/web/bench-web.mjs build-web build-wasm/bench-site "$@"
timeout "$limit" node bench/web/cold.mjs build-web build-wasm/bench-site "$@"
