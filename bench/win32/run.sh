#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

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

. "$source_dir/tools/wine-session.sh"
trap wine_session_end EXIT
trap 'exit 1' INT TERM
wine_session_start --display
work=$wine_scratch

. "$source_dir/bench/figures.sh"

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
