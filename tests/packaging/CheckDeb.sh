#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks what the Debian package BuildDeb.sh built holds: the Qt libraries among its
# dependencies, the command, the desktop files, icons, manual page and licence, and a game that
# starts from the unpacked tree and stays up.
# Usage: CheckDeb.sh DEB_DIR APP_ID
set -u
set -- "$1"/*.deb "$2"
if [ ! -f "$1" ]; then
    echo "skipped: no package was built"
    exit 77
fi
deb=$1
app_id=$2

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

section=$(dpkg-deb -f "$deb" Section)
[ "$section" = games ] || fail "Section is '$section', not games"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
# SDL reads the game pads.
for name in libqt6widgets6 libqt6gui6 libqt6core6 libsdl2-2.0-0; do
    # One package name per line, without version constraints.
    if ! printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$name"; then
        fail "Depends does not name $name"
    fi
done

recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = qt6-wayland ] || fail "Recommends is '$recommends', not qt6-wayland"

root=$work/root
dpkg-deb -x "$deb" "$root" || exit 1
[ -x "$root/usr/games/kalvera" ] || fail "no executable usr/games/kalvera"
[ -e "$root/usr/bin" ] && fail "the package has a usr/bin"
for file in "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml" \
    usr/share/doc/kalvera/copyright usr/share/doc/kalvera/changelog.gz \
    usr/share/man/man6/kalvera.6.gz; do
    [ -f "$root/$file" ] || fail "no $file"
done
# Width and height from the PNG header, so an icon filed under the wrong size shows.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}
for size in 16 32 48 64 128 256; do
    icon=usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    if [ ! -f "$root/$icon" ]; then
        fail "no $icon"
    elif [ "$(png_size "$root/$icon")" != "${size}x$size" ]; then
        fail "$icon is $(png_size "$root/$icon")"
    fi
done

# Started from the unpacked tree with the system's Qt, the game must still be running when the
# time is up. Its high-score folder lies in the scratch folder.
XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen \
    timeout -k 2 2 "$root/usr/games/kalvera" >"$work/run.log" 2>&1
code=$?
if [ $code -ne 124 ]; then
    cat "$work/run.log"
    fail "the unpacked game ended with exit code $code before 2 s"
fi

[ $status -eq 0 ] && echo "package checks passed"
exit $status
