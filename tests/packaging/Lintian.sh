#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs lintian on the package BuildDeb.sh built. Any error or warning fails, and so does any
# hardening tag, though lintian gives those as information only: the package must carry
# Debian's hardening.
# Informational tags that stay, and why:
#   binary-has-unneeded-section .comment: cpack strips with a plain `strip`, which keeps the
#     compiler's version notes that Debian's dh_strip removes; they cost a few hundred bytes.
# Usage: Lintian.sh DEB_DIR
set -u
set -- "$1"/*.deb
if ! command -v lintian >/dev/null 2>&1; then
    echo "skipped: lintian is not installed (Debian package lintian)"
    exit 77
fi
if [ ! -f "$1" ]; then
    echo "skipped: no package was built"
    exit 77
fi
report=$(mktemp) || exit 1
trap 'rm -f "$report"' EXIT
lintian --display-info --fail-on error,warning "$1" >"$report" 2>&1
status=$?
# lintian warns when it runs as root, as the test script does on a fresh machine.
grep -v '^running with root privileges is not recommended!$' "$report"
if grep -q ' hardening-' "$report"; then
    echo "FAIL: the game lacks some of Debian's hardening"
    status=1
fi
[ $status -eq 0 ] && echo "lintian: no error, no warning"
exit $status
