#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Kalvera.exe starts on Windows 7 SP1: its header asks for no later Windows, and it imports
# only functions that Windows 7 has (windows7-imports.txt), so none of the DPI calls of
# Windows 10 directly.
#
#   imports_test.sh OBJDUMP KALVERA.EXE
set -eu

objdump=$1
exe=$2
allowed=$(dirname "$0")/windows7-imports.txt
headers=$("$objdump" -p "$exe")

fail() {
  echo "imports_test: $*" >&2
  exit 1
}

# Windows 7 is version 6.1: a program whose header names a later one does not load there.
for field in OSystem Subsystem; do
  version=$(printf '%s\n' "$headers" |
    awk -v f="$field" '$1 == "Major" f "Version" { m = $2 } $1 == "Minor" f "Version" { n = $2 }
      END { print m * 100 + n }')
  [ "$version" -le 601 ] || fail "the header asks for Windows $field version $version (above 6.1)"
done

# "dll function" for each import, by name; imports by ordinal alone would show as numbers.
imports=$(printf '%s\n' "$headers" | awk '
  /^\tDLL Name: / { dll = tolower($3); next }
  /^$/ { dll = "" }
  dll != "" && /^\t[0-9a-f]+\t +[0-9]+ +[^ ]+$/ { print dll, $3 }' | sort -u)
[ -n "$imports" ] || fail "no imports read from $exe"
unknown=$(printf '%s\n' "$imports" | grep -vxF -f "$allowed" || true)
[ -z "$unknown" ] || fail "imports not known to be in Windows 7:
$unknown"
echo "imports_test: passed ($(printf '%s\n' "$imports" | wc -l) imports)"
