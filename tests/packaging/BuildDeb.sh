#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package of the build as it stands into OUT_DIR, for the checks that read it.
# Usage: BuildDeb.sh CPACK BUILD_DIR OUT_DIR
set -u
cpack=$1
build_dir=$2
out=$3

for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (Debian package dpkg-dev)"
        exit 77
    fi
done

rm -rf "$out"
mkdir -p "$out" || exit 1
# Naming a generator without a pre-install step keeps cpack from building the whole tree first,
# while other tests may be running from it.
cat >"$out/CPackConfig.cmake" <<EOF_CONFIG
include("$build_dir/CPackConfig.cmake")
set(CPACK_CMAKE_GENERATOR Ninja)
EOF_CONFIG
if ! "$cpack" --config "$out/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
fi
set -- "$out"/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls "$out"
    echo "FAIL: cpack built no single .deb"
    exit 1
fi
echo "built $1"
