#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs a checking tool, or reports the test skipped when the tool is not installed.
# Usage: RunTool.sh DEBIAN_PACKAGE TOOL [ARGUMENT...]
package=$1
shift
if ! command -v "$1" >/dev/null 2>&1; then
    echo "skipped: $1 is not installed (Debian package $package)"
    exit 77
fi
exec "$@"
