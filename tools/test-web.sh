#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the browser edition, serves it with tools/serve-web.sh on a free local port and plays
# it in headless Chromium: by keyboard (tests/web/e2e.mjs, also in Firefox ESR and in WebKitGTK
# by tests/web/webkit.mjs where they are installed), two tabs and a storage that fails
# (tests/web/storage.mjs), two tabs saving at once and stored values of any size
# (tests/web/tabs.mjs and values.mjs, also in Firefox ESR), by touch and on screens of every
# size (tests/web/touch.mjs), installed and offline (tests/web/offline.mjs), as assistive
# technology meets it (tests/web/a11y.mjs), by game pad (tests/web/gamepad.mjs, also in Firefox
# ESR); screenshots go to
# build-wasm/screenshots/. Then the browser benchmark once for a moment, so that it does not
# rot; no timing is checked. Bounded: each browser part stops after 2 to 4 minutes.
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
timeout 120 node tests/web/tabs.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
timeout 120 node tests/web/values.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
timeout 120 node tests/web/gamepad.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
# The keyboard game, the two tabs, the stored values and the pad game in the other engines:
# Firefox ESR over WebDriver BiDi; the keyboard game in WebKitGTK's MiniBrowser through its
# WebDriver on a virtual display.
if command -v firefox-esr >/dev/null; then
  timeout 180 node tests/web/e2e.mjs "http://127.0.0.1:$port/" build-wasm/screenshots firefox
  timeout 120 node tests/web/tabs.mjs "http://127.0.0.1:$port/" build-wasm/screenshots firefox
  timeout 120 node tests/web/values.mjs "http://127.0.0.1:$port/" build-wasm/screenshots firefox
  timeout 120 node tests/web/gamepad.mjs "http://127.0.0.1:$port/" build-wasm/screenshots firefox
else
  echo "web e2e, firefox: skipped, no firefox-esr"
fi
if command -v WebKitWebDriver >/dev/null && command -v xvfb-run >/dev/null; then
  timeout 180 xvfb-run -a node tests/web/webkit.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
else
  echo "web e2e, webkit: skipped, no WebKitWebDriver or xvfb-run"
fi
timeout 240 node tests/web/touch.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
# What assistive technology meets, desktop and phone: axe-core in every state, the tree, the
# live region, the focus.
timeout 120 node tests/web/a11y.mjs "http://127.0.0.1:$port/" build-wasm/screenshots
timeout 180 node tests/web/offline.mjs build-web web build-wasm/screenshots
JOBS="${JOBS:-2}" bench/web/run.sh --smoke >/dev/null
