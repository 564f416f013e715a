#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Serves the browser edition from build-web/ (made by tools/build-web.sh) for local play, on
# this machine only. Usage: tools/serve-web.sh [PORT] (default 8080).
set -eu
cd "$(dirname "$0")/.."
port="${1:-8080}"
if [ ! -f build-web/index.html ]; then
  echo "serve-web: build-web/index.html is missing; run tools/build-web.sh first" >&2
  exit 1
fi
echo "Kalvera: http://127.0.0.1:$port/"
exec python3 -m http.server --bind 127.0.0.1 --directory build-web "$port"
