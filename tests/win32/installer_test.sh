#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer in a fresh Wine prefix, silently, for everyone and for the current user alone:
# the program and its Start-menu entry are there and listed among the installed programs, the
# game starts from its installed place, and the silent uninstaller takes all that away again
# but leaves the high scores in the registry.
#
#   installer_test.sh SETUP.EXE
set -eu

setup=$(realpath "$1")
caption="Kalvera v0.04 by Tolvane"
scores='HKCU\Software\Ulmstead\Kalvera\HighScore'
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalvera'

. "$(dirname "$0")/../../tools/wine-session.sh"
trap wine_session_end EXIT
trap 'exit 1' INT TERM
wine_session_start --display
c=$WINEPREFIX/drive_c

fail() {
  echo "installer_test: $*" >&2
  exit 1
}

# A table the game stored before: 276 bytes, "Earlier" and a score of 100.
entry=$(printf '4561726c696572%0498d64000000%032d' 0 0)
"$wine" reg add "$scores" /v hs0 /t REG_BINARY /d "$entry" /f >/dev/null

# MODE, the folder it installs into, the Start menu's folder, the uninstall entry's root key.
check_mode() {
  mode=$1 dir=$2 menu=$3 root=$4
  timeout 60 "$wine" "$setup" /S "/$mode" || fail "$mode: the installer failed"
  [ -f "$dir/Kalvera.exe" ] || fail "$mode: no $dir/Kalvera.exe"
  [ -f "$menu/Kalvera.lnk" ] || fail "$mode: no Start-menu entry in $menu"
  "$wine" reg query "$root\\$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
    fail "$mode: not in the list of installed programs ($root)"

  if [ "$mode" = AllUsers ]; then
    "$wine" "$dir/Kalvera.exe" >/dev/null 2>&1 &
    game=$!
    for _ in $(seq 150); do
      xwininfo -root -tree | grep -q "\"$caption\"" && break
      sleep 0.2
    done
    xwininfo -root -tree | grep -q "\"$caption\"" || fail "the installed game shows no window"
    kill "$game" 2>/dev/null || true
    "$wine" taskkill /im Kalvera.exe /f >/dev/null 2>&1 || true
    wait "$game" 2>/dev/null || true
  fi

  # As the list of installed programs runs it: its quiet uninstall command. The uninstaller
  # copies itself away and removes the folder from there, so the test waits for that.
  quiet=$("$wine" reg query "$root\\$uninstall_key" /v QuietUninstallString | tr -d '\r' |
    sed -n 's/.*REG_SZ *//p')
  program=${quiet#\"}
  program=${program%%\"*}
  # shellcheck disable=SC2086 # the switches after the quoted program, one word each
  "$wine" "$program" ${quiet##*\"} >/dev/null 2>&1 || true
  for _ in $(seq 150); do
    [ -e "$dir" ] || break
    sleep 0.2
  done
  [ ! -e "$dir" ] || fail "$mode: the uninstaller left $dir: $(ls "$dir")"
  [ ! -e "$menu/Kalvera.lnk" ] || fail "$mode: the uninstaller left the Start-menu entry"
  ! "$wine" reg query "$root\\$uninstall_key" >/dev/null 2>&1 ||
    fail "$mode: still listed among the installed programs"
  "$wine" reg query "$scores" /v hs0 | grep -q 4561726C696572 ||
    fail "$mode: the uninstaller took the high scores"
}

check_mode AllUsers "$c/Program Files/Kalvera" \
  "$c/ProgramData/Microsoft/Windows/Start Menu/Programs" HKLM
check_mode CurrentUser "$c/users/$(id -un)/AppData/Local/Programs/Kalvera" \
  "$c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" HKCU
echo "installer_test: passed"
