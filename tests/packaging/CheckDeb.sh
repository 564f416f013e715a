#!/bin/sh
# Builds the Debian package in a folder of its own, unpacks it into a scratch root and checks
# what it holds: the Qt libraries among its dependencies, the desktop files and icons, and a
# game that starts from the unpacked tree and stays up.
# Usage: CheckDeb.sh CPACK BUILD_DIR APP_ID
set -u
cpack=$1
build_dir=$2
app_id=$3

for tool in dpkg-deb dpkg-shlibdeps; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed (Debian package dpkg-dev)"
        exit 77
    fi
done

# Its own folder, so runs side by side do not share files.
work=$(mktemp -d "$build_dir/packaging-test.XXXXXX") || exit 1
trap 'rm -rf "$work"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

# The build as it stands: naming a generator without a pre-install step keeps cpack from
# building the whole tree first, while other tests may be running from it.
cat >"$work/CPackConfig.cmake" <<EOF
include("$build_dir/CPackConfig.cmake")
set(CPACK_CMAKE_GENERATOR Ninja)
EOF
if ! "$cpack" --config "$work/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
fi
set -- "$work"/out/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    ls "$work/out"
    echo "FAIL: cpack built no single .deb"
    exit 1
fi
deb=$1
echo "built $(basename "$deb")"

section=$(dpkg-deb -f "$deb" Section)
[ "$section" = games ] || fail "Section is '$section', not games"
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for name in libqt6widgets6 libqt6gui6 libqt6core6; do
    # One package name per line, without version constraints.
    if ! printf '%s\n' "$depends" | tr ',|' '\n\n' | sed 's/^ *//; s/[ (].*//' | grep -qx "$name"; then
        fail "Depends does not name $name"
    fi
done

root=$work/root
dpkg-deb -x "$deb" "$root" || exit 1
[ -x "$root/usr/bin/Kalvera" ] || fail "no executable usr/bin/Kalvera"
for file in "usr/share/applications/$app_id.desktop" "usr/share/metainfo/$app_id.metainfo.xml"; do
    [ -f "$root/$file" ] || fail "no $file"
done
# Width and height from the PNG header, so an icon filed under the wrong size shows.
png_size() {
    od -An -tu1 -j16 -N8 "$1" | awk '{ print $3 * 256 + $4 "x" $7 * 256 + $8 }'
}
for size in 16 32 48 64 128; do
    icon=usr/share/icons/hicolor/${size}x$size/apps/$app_id.png
    if [ ! -f "$root/$icon" ]; then
        fail "no $icon"
    elif [ "$(png_size "$root/$icon")" != "${size}x$size" ]; then
        fail "$icon is $(png_size "$root/$icon")"
    fi
done

# The game reads no arguments: started from the unpacked tree with the system's Qt, it must
# still be running when the time is up. Its high-score folder lies in the scratch folder.
XDG_DATA_HOME=$work/data QT_QPA_PLATFORM=offscreen \
    timeout -k 2 2 "$root/usr/bin/Kalvera" >"$work/run.log" 2>&1
code=$?
if [ $code -ne 124 ]; then
    cat "$work/run.log"
    fail "the unpacked game ended with exit code $code before 2 s"
fi

[ $status -eq 0 ] && echo "package checks passed"
exit $status
