#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs every benchmark and prints the figures with their medians and spread, the game beside
# the bare-window floor measured in the same run.
#
#   bench/run-all.sh [--smoke] [BUILD_DIR]      (BUILD_DIR defaults to build)
#
# BENCH_RUNS (default 5) sets how often each window program runs, BENCH_SECONDS (default 10) how long
# each CPU figure is taken over. Without DISPLAY it starts its own Xvfb when there is one,
# otherwise it uses Qt's offscreen platform. --smoke runs everything once for a moment on the
# offscreen platform, only to show that it all still runs; its figures mean nothing.
set -eu

smoke=no
if [ "${1:-}" = "--smoke" ]; then
  smoke=yes
  shift
fi
build=$(cd "${1:-build}" && pwd)
cd "$(dirname "$0")"
window="$build/bench/window"
for program in "$build/bench/rules/bench_rules" "$build/bench/paint/bench_paint" \
  "$window/kalvera-bench-start" "$window/kalvera-bench-play" "$window/kalvera-bench-wait" \
  "$window/kalvera-bench-floor"; do
  if [ ! -x "$program" ]; then
    echo "run-all.sh: $program is missing; build with -DKALVERA_BENCH=ON first" >&2
    exit 1
  fi
done

work=$(mktemp -d)
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  mkdir -m 700 "$work/runtime"
  export XDG_RUNTIME_DIR="$work/runtime"
fi

if [ "$smoke" = yes ]; then
  runs=1 seconds=1 wait_seconds=0.2 rss_after=0.5 min_time=0.01 repetitions=1
  export QT_QPA_PLATFORM=offscreen
else
  runs=${BENCH_RUNS:-5} seconds=${BENCH_SECONDS:-10} wait_seconds=${BENCH_SECONDS:-10} rss_after=3
  min_time=0.5 repetitions=5
  if [ -z "${DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    if command -v Xvfb >/dev/null 2>&1; then
      # Xvfb picks a free display and writes its number to descriptor 3.
      Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
      xvfb=$!
      for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
      done
      export DISPLAY=":$(cat "$work/display")"
    else
      export QT_QPA_PLATFORM=offscreen
    fi
  fi
fi
platform=${QT_QPA_PLATFORM:-xcb on ${DISPLAY:-?}}

. ./figures.sh

row() {
  printf '| %s | %s | %s |\n' "$1" "$2" "$3"
}

echo "== Rules (Google Benchmark; CPU time is the figure to read on a busy machine)"
"$build/bench/rules/bench_rules" --benchmark_min_time="$min_time"

echo
echo "== View painting on the offscreen platform"
QT_QPA_PLATFORM=offscreen "$build/bench/paint/bench_paint" --benchmark_min_time="$min_time" \
  --benchmark_repetitions="$repetitions" --benchmark_report_aggregates_only="$([ "$repetitions" -gt 1 ] && echo true || echo false)"

echo
echo "== Window programs: $runs run(s) on $platform, game and floor in turn"
i=0
while [ "$i" -lt "$runs" ]; do
  i=$((i + 1))
  "$window/kalvera-bench-start" "$rss_after" >>"$work/start-game"
  "$window/kalvera-bench-floor" start "$rss_after" >>"$work/start-floor"
  "$window/kalvera-bench-play" "$seconds" >>"$work/play-game"
  "$window/kalvera-bench-floor" repaint "$seconds" >>"$work/play-floor"
  "$window/kalvera-bench-floor" idle "$seconds" >>"$work/idle-floor"
  "$window/kalvera-bench-wait" "$wait_seconds" >>"$work/wait-game"
  echo "run $i of $runs done" >&2
done

echo
echo "Medians [min – max] of $runs run(s)."
echo
row "start-up" "game" "floor"
row "---" "---" "---"
for key in main_ms first_paint_ms first_frame_ms first_frame_cpu_ms rss_mib; do
  row "$key" "$(figure "$work/start-game" $key)" "$(figure "$work/start-floor" $key)"
done
echo
row "fastest level, ${seconds} s" "game" "floor (repaint every tick)"
row "---" "---" "---"
for key in cpu_percent ticks_per_s paints_per_s paint_median_us; do
  row "$key" "$(figure "$work/play-game" $key)" "$(figure "$work/play-floor" $key)"
done
echo
row "waiting, ${wait_seconds} s per state" "cpu_percent" "Timer1 events/s, other events/s"
row "---" "---" "---"
for state in before paused menu dialog inactive pad_inactive app_inactive after play0; do
  if grep -q "state=$state " "$work/wait-game"; then
    row "$state" "$(figure "$work/wait-game" cpu_percent "state=$state ")" \
      "$(figure "$work/wait-game" timer1_per_s "state=$state "), $(figure "$work/wait-game" other_events_per_s "state=$state ")"
  fi
done
row "floor, timer idling" "$(figure "$work/idle-floor" cpu_percent)" "$(figure "$work/idle-floor" ticks_per_s), -"
