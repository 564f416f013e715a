# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the scripts that run Windows programs under Wine. wine_session_start makes a Wine
# prefix and a home of their own in a temporary folder, with one server for the whole run (so
# no helper of Wine holds on to the output of a command the script waits for) and, given
# --display, an X server of their own; wine_session_end takes it all away again.
# shellcheck shell=sh

wine=${KALVERA_WINE64:-/usr/lib/wine/wine64}
wineserver=/usr/lib/wine/wineserver
wine_scratch=""
wine_xvfb=""

wine_session_start() {
  wine_scratch=$(mktemp -d "${TMPDIR:-/tmp}/kalvera-wine.XXXXXX")
  mkdir "$wine_scratch/prefix" "$wine_scratch/home"
  # The home too: Wine's helpers write menus and caches under $HOME.
  WINEPREFIX=$wine_scratch/prefix
  HOME=$wine_scratch/home
  WINEDEBUG=-all
  # No menu entries, no .NET or browser engine: nothing here needs them.
  WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
  export WINEPREFIX HOME WINEDEBUG WINEDLLOVERRIDES
  if [ "${1:-}" = --display ]; then
    # Xvfb picks a free display and writes its number and a newline once it takes clients;
    # -noreset keeps it from restarting whenever its last client leaves.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
      3>"$wine_scratch/display" 2>/dev/null &
    wine_xvfb=$!
    for _ in $(seq 100); do
      [ "$(wc -l <"$wine_scratch/display")" -ge 1 ] && break
      sleep 0.1
    done
    DISPLAY=":$(cat "$wine_scratch/display")"
    export DISPLAY
  fi
  "$wineserver" -p
  "$wine" wineboot -i >/dev/null 2>&1
}

wine_session_end() {
  "$wineserver" -k 2>/dev/null || true
  "$wineserver" -w 2>/dev/null || true
  if [ -n "$wine_xvfb" ]; then kill "$wine_xvfb" 2>/dev/null || true; fi
  if [ -n "$wine_scratch" ]; then rm -rf "$wine_scratch"; fi
}
