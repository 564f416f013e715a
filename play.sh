#!/bin/sh
# Sets up a Debian 12 machine, builds the game and starts it.
set -eu
cd "$(dirname "$0")"
tools/setup-debian.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target Kalvera
exec build/kalvera
