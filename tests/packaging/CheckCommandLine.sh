#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# The game's command line, one row per case: exit status, where it runs (`none`: no display
# at all; `offscreen`: Qt's offscreen platform), the stream checked, how many lines that stream
# holds (`-`: any), an extended regular expression one of its lines matches, and the arguments.
# A game that opens its window is still running when the time is up: status 124.
# Usage: CheckCommandLine.sh KALVERA VERSION
set -u
kalvera=$1
version=$2

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
status=0

while IFS='|' read -r want place stream lines pattern args; do
    [ -z "$want" ] && continue
    case $place in
    none) set -- env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM ;;
    offscreen) set -- env QT_QPA_PLATFORM=offscreen ;;
    esac
    # Each case keeps its high scores and runtime files in the scratch folder.
    # shellcheck disable=SC2086 # the arguments are split on purpose
    XDG_DATA_HOME=$work/data XDG_RUNTIME_DIR=$work timeout -k 2 2 "$@" "$kalvera" $args \
        >"$work/stdout" 2>"$work/stderr"
    got=$?
    count=$(wc -l <"$work/$stream")
    if [ "$got" != "$want" ]; then
        echo "FAIL: kalvera $args ($place): exit status $got, not $want"
    elif [ "$lines" != - ] && [ "$count" != "$lines" ]; then
        echo "FAIL: kalvera $args ($place): $count lines on $stream, not $lines"
    elif [ -n "$pattern" ] && ! grep -Eq -- "$pattern" "$work/$stream"; then
        echo "FAIL: kalvera $args ($place): no line of $stream matches $pattern"
    else
        continue
    fi
    status=1
    echo "--- stdout:"; cat "$work/stdout"
    echo "--- stderr:"; cat "$work/stderr"
done <<EOF_CASES
0|none|stdout|-|^Usage: kalvera |--help
0|none|stdout|-|Shift +drop the piece without locking it|-h
0|none|stdout|-|Ulmstead/Kalvera|--help
0|none|stdout|1|^Kalvera $version\$|--version
0|none|stdout|1|^Kalvera $version\$|--bogus --version
2|offscreen|stderr|-|^kalvera: unknown argument '--bogus'|--bogus
2|offscreen|stderr|-|^kalvera: unknown argument 'extra'|-platform offscreen extra
1|none|stderr|1|^kalvera: cannot open the display \(.+\)\$|
1|offscreen|stderr|1|^kalvera: cannot open the display \(.*bogus.*\)\$|-platform bogus
124|none|stdout|0||-platform offscreen
EOF_CASES

[ $status -eq 0 ] && echo "command line checks passed"
exit $status
