#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition, serves it with tools/serve-web.sh on a free local port and plays
# it in headless Chromium (tests/web/e2e.mjs; tests/web/storage.mjs for two tabs and a storage
# that fails); screenshots go to build-wasm/screenshots/. Then
# the browser benchmark once for a moment, so that it does not rot; no timing is checked.
# Bounded: each browser part stops after 3 minutes.
set -eu
cd "$(dirname "$0")/.."
tools/build-web.sh >/dev/null
(cd tests/web && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
tools/serve-web.sh "$port" >build-wasm/serve.log 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT INT TERM
for _ in $(seq 50); do
  python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/')" \
    2>/dev/null && break
  sleep 0.1
done
timeout 180 node tests/web/e2e.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
timeout 180 node tests/web/storage.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
JOBS="${JOBS:-2}" bench/web/run.sh --smoke >/dev/null
