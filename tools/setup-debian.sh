#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs what building, testing and playing Kalvera need on Debian 12. As root it installs
# the missing packages with apt-get; otherwise it prints the one line to run.
set -eu

packages="cmake make g++ pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland
  libgtest-dev googletest libbenchmark-dev
  fonts-dejavu-core xvfb xauth xdotool x11-utils
  at-spi2-core python3-pyatspi dbus-daemon
  sway grim wtype
  mutter xwayland kwin-wayland kwin-x11 kwin-style-breeze dbus-bin libwayland-dev
  clang libclang-rt-14-dev
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix mingw-w64-x86-64-dev wine64
  libsqlite3-dev libsdl2-dev
  desktop-file-utils appstream dpkg-dev file ninja-build lintian reuse
  imagemagick nsis zip python3 fonts-wine git"

# The browser edition: emscripten, Chromium and Node.js with npm for the browser tests, and
# Firefox ESR and WebKitGTK's driver (with its MiniBrowser) to play it in the other engines. Some
# Node.js builds bring their own npm; Debian's is added only where there is none.
packages="$packages emscripten chromium nodejs firefox-esr webkit2gtk-driver"
command -v npm >/dev/null 2>&1 || packages="$packages npm"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "Kalvera needs these packages; install them with:" >&2
  echo "  sudo apt-get install -y --no-install-recommends$missing" >&2
  exit 1
fi
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends $missing >/dev/null
