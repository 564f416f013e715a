#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the libFuzzer targets of tests/fuzz with clang and runs each for SECONDS (default 60)
# on a copy of its seed corpus, so that runs never grow the committed one. A target that crashes
# fails the script; the input that did it is kept in build-fuzz/crashes/.
# Usage: tools/fuzz.sh [SECONDS [TARGET...]]   targets: sim load database ini names
set -eu

source_dir=$(cd "$(dirname "$0")/.." && pwd)
build_dir=${KALVERA_FUZZ_BUILD:-$source_dir/build-fuzz}
seconds=${1:-60}
[ $# -gt 0 ] && shift
targets=${*:-sim load database ini names}

cmake -S "$source_dir" --preset fuzz -B "$build_dir" >/dev/null
build_targets=""
for target in $targets; do
    build_targets="$build_targets fuzz-$target"
done
cmake --build "$build_dir" -j"$(nproc)" --target $build_targets

work=$(mktemp -d "${TMPDIR:-/tmp}/kalvera-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT
crashes=$build_dir/crashes
mkdir -p "$crashes"
# A small quarantine keeps the sanitizer from spending the run on fresh pages.
export ASAN_OPTIONS=quarantine_size_mb=16:max_malloc_fill_size=0
export UBSAN_OPTIONS=print_stacktrace=1

status=0
for target in $targets; do
    corpus=$work/$target
    mkdir -p "$corpus"
    cp "$source_dir/tests/fuzz/corpus/$target/"* "$corpus/"
    dict=$source_dir/tests/fuzz/$target.dict
    # Where Qt takes part, leaks are not looked for, as it keeps caches to the end; and a failed
    # allocation returns null as the system's allocator does, which Qt checks for: a stored
    # value can ask Qt for gigabytes.
    qt=0
    case $target in
    sim) options="-max_len=8192" ;;
    names) options="-max_len=257" qt=1 ;;
    ini) options="-max_len=8192" ;;
    database) options="-max_len=16384" ;;
    *) options="-max_len=4096" ;;
    esac
    leaks=$((1 - qt))
    [ -f "$dict" ] && options="$options -dict=$dict"
    log=$work/$target.log
    # The store's targets write their files into TMPDIR: memory, where there is some.
    if TMPDIR=$([ -d /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}") \
        ASAN_OPTIONS="$ASAN_OPTIONS:detect_leaks=$leaks:allocator_may_return_null=$qt" \
        "$build_dir/tests/fuzz/fuzz-$target" $options -detect_leaks=$leaks \
        -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$crashes/$target-" \
        "$corpus" >"$log" 2>&1; then
        runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
        cov=$(sed -n 's/^#[0-9]*[[:space:]]*DONE[[:space:]]*cov: \([0-9]*\).*/\1/p' "$log")
        echo "fuzz-$target: $runs runs in $seconds s, coverage $cov, no crash"
    else
        status=1
        echo "fuzz-$target: FAILED; the input is in $crashes:" >&2
        tail -n 60 "$log" >&2
    fi
done
exit $status
