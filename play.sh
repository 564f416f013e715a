#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up a Debian 12 machine, builds the game and starts it.
set -eu
cd "$(dirname "$0")"
tools/setup-debian.sh
cmake --preset release
cmake --build --preset release -j"$(nproc)" --target Kalvera
exec build/kalvera
