#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs the Windows program $2 under Wine on an X server and in a prefix of its own, for tests
# that need real windows; $1 is the source folder.
set -eu
. "$1/tools/wine-session.sh"
trap wine_session_end EXIT
trap 'exit 130' INT TERM
wine_session_start --display
status=0
timeout 90 "$wine" "$2" || status=$?
exit $status
