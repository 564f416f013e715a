#!/bin/sh
# Runs the Windows edition's benchmarks under Wine, on an X server and in a Wine prefix of its
# own, and prints each figure's median with its spread:
#
#   bench/win32/run.sh [--smoke] [BUILD_DIR]      (BUILD_DIR defaults to build-windows)
#
# BENCH_RUNS (default 5) sets how often each start is timed, BENCH_SECONDS (default 10) how
# long each CPU and tick figure is taken over. --smoke runs everything once for a moment, only
# to show that it all still runs; its figures mean nothing.
set -eu

smoke=no
if [ "${1:-}" = "--smoke" ]; then
  smoke=yes
  shift
fi
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$source_dir/build-windows}" && pwd)
bench=$build/bench/win32/kalvera-bench-win32.exe
floor=$build/bench/win32/kalvera-bench-floor.exe
game=$build/Kalvera.exe
for program in "$bench" "$floor" "$game"; do
  [ -f "$program" ] || { echo "run.sh: $program is missing; run tools/build-windows.sh" >&2; exit 1; }
done
if [ "$smoke" = yes ]; then
  runs=1 seconds=1
else
  runs=${BENCH_RUNS:-5} seconds=${BENCH_SECONDS:-10}
fi

wine=${KALVERA_WINE64:-/usr/lib/wine/wine64}
wineserver=/usr/lib/wine/wineserver
work=$(mktemp -d "${TMPDIR:-/tmp}/kalvera-bench.XXXXXX")
mkdir "$work/prefix" "$work/home"
WINEPREFIX=$work/prefix HOME=$work/home WINEDEBUG=-all
WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
export WINEPREFIX HOME WINEDEBUG WINEDLLOVERRIDES
xvfb=""
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
DISPLAY=":$(cat "$work/display")"
export DISPLAY
"$wineserver" -p
"$wine" wineboot -i >/dev/null 2>&1

# The median of the numbers on standard input, with the smallest and largest.
spread() {
  sort -g | awk '{ v[NR] = $1 }
    END {
      if (NR == 0) { print "-"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      if (NR == 1) printf "%g\n", m; else printf "%g [%g – %g]\n", m, v[1], v[NR]
    }'
}
# The values of KEY over the lines of FILE that contain FILTER.
figure() {
  grep -e "${3:-=}" "$1" | tr ' ' '\n' | sed -n "s/^$2=//p" | tr -d '\r' | spread
}

# Each start alternates game and floor, so both see the same machine.
floor_w=$("$wine" winepath -w "$floor" | tr -d '\r')
game_w=$("$wine" winepath -w "$game" | tr -d '\r')
for _ in $(seq "$runs"); do
  "$wine" "$bench" start "$game_w" | sed 's/^/program=game /' >>"$work/start"
  "$wine" "$bench" start "$floor_w" | sed 's/^/program=floor /' >>"$work/start"
done
for _ in $(seq "$runs"); do
  "$wine" "$bench" play "$seconds" >>"$work/play"
done
"$wine" "$bench" wait "$seconds" "$game_w" >"$work/wait"

game_ms=$(figure "$work/start" first_frame_ms program=game)
floor_ms=$(figure "$work/start" first_frame_ms program=floor)
echo "Windows edition under Wine ($runs runs, ${seconds} s figures), medians [min – max]:"
echo "  start to first frame, game:      $game_ms ms (CPU $(figure "$work/start" cpu_ms program=game) ms)"
echo "  start to first frame, floor:     $floor_ms ms (CPU $(figure "$work/start" cpu_ms program=floor) ms)"
echo "  ratio game / floor (medians):    $(echo "${game_ms%% *} ${floor_ms%% *}" | awk '{ printf "%.2f\n", $1 / $2 }')"
echo "  ticks per second at level 9:     $(figure "$work/play" ticks_per_s level-9)"
echo "  CPU at level 9:                  $(figure "$work/play" cpu_percent level-9) %"
echo "  timer messages per second:       $(figure "$work/play" timer_messages_per_s level-9)"
echo "  timer messages before a game:    $(figure "$work/play" timer_messages before-game)"
echo "  CPU waiting before a game:       $(figure "$work/wait" cpu_percent before-game) %"
echo "  CPU waiting paused:              $(figure "$work/wait" cpu_percent paused) %"
echo "  Kalvera.exe:                     $(stat -c %s "$game") bytes"
