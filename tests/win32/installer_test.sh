#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# The installer in a fresh Wine prefix, silently but for one answer: a table of cases, each a
# run of steps that ends with the prefix as empty as it began. One copy at a time (a second one
# in the other scope refused, a second one in the same scope replacing the first), nothing
# changed while the game runs, an upgrade over an older build and one in a folder the player
# chose; the installed game starts, the list of installed programs' quiet command removes it
# all, and the high scores stay throughout.
#
#   installer_test.sh SETUP.EXE PACKAGE_DIR VERSION MAKENSIS
#
# PACKAGE_DIR holds what the installer packs; MAKENSIS makes the older build from it.
set -eu

setup=$(realpath "$1")
package=$(realpath "$2")
version=$3
makensis=$4
script=$(realpath "$(dirname "$0")/../../win32/package/Kalvera.nsi")
caption="Kalvera v0.04 by Tolvane"
scores='HKCU\Software\Ulmstead\Kalvera\HighScore'
uninstall_key='Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalvera'
# shellcheck disable=SC2034 # a folder of the player's choosing, for the steps below
own='C:\Games\Kalvera'

#   case                                     | steps
# shellcheck disable=SC2016 # each step is evaluated when its case runs
cases='
for the user, then for all users: refused   | install CurrentUser; refused AllUsers "installed for the current user"; declined AllUsers; only CurrentUser; remove CurrentUser
for all users, then for the user: refused   | install AllUsers; refused CurrentUser "installed for all users"; only AllUsers; remove AllUsers
the same scope twice: one copy              | install AllUsers; install AllUsers; only AllUsers; start AllUsers; close; remove AllUsers
uninstall while the game runs: refused      | install CurrentUser; start CurrentUser; unremovable CurrentUser; only CurrentUser; close; remove CurrentUser
install while the game runs: refused        | install CurrentUser; start CurrentUser; refused CurrentUser "is running"; only CurrentUser; close; remove CurrentUser
upgrade over an older build                 | older AllUsers; install AllUsers; only AllUsers; remove AllUsers
a chosen folder, kept by an upgrade         | install CurrentUser "$own"; install CurrentUser; only CurrentUser "$own"; remove CurrentUser "$own"
'

. "$(dirname "$0")/../../tools/wine-session.sh"
trap wine_session_end EXIT
trap 'exit 1' INT TERM
wine_session_start --display
c=$WINEPREFIX/drive_c
user=$(id -un)
log="$c/users/$user/Temp/Kalvera-setup.log"

fail() {
  echo "installer_test: $current: $*" >&2
  exit 1
}

# An older build: the same installer at an earlier version, with a Kalvera.exe of its own.
older_setup=$wine_scratch/older-setup.exe
mkdir "$wine_scratch/older"
cp "$package/ReadMe.txt" "$package/License.txt" "$wine_scratch/older"
{ cat "$package/Kalvera.exe" && echo older; } >"$wine_scratch/older/Kalvera.exe"
"$makensis" -V1 -DVERSION=0.0.1 "-DSOURCE=$wine_scratch/older" "-DOUTFILE=$older_setup" \
  "$script" >/dev/null

# A table the game stored before: 276 bytes, "Earlier" and a score of 100.
entry=$(printf '4561726c696572%0498d64000000%032d' 0 0)
"$wine" reg add "$scores" /v hs0 /t REG_BINARY /d "$entry" /f >/dev/null

# Sets dir, menu and root to where MODE puts the program (or FOLDER on drive C:, given), its
# Start-menu entry and its uninstall entry; other to the other mode.
scope() {
  case $1 in
  AllUsers)
    dir="$c/Program Files/Kalvera" menu="$c/ProgramData/Microsoft/Windows/Start Menu/Programs"
    root=HKLM other=CurrentUser
    ;;
  CurrentUser)
    dir="$c/users/$user/AppData/Local/Programs/Kalvera"
    menu="$c/users/$user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    root=HKCU other=AllUsers
    ;;
  esac
  if [ -n "${2:-}" ]; then dir=$("$wine" winepath -u "$2" | tr -d '\r'); fi
}

entry_value() {
  "$wine" reg query "$root\\$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
    sed -n 's/.*REG_SZ *//p'
}

window_shown() {
  xwininfo -root -tree | grep -q "\"$caption\""
}

# A silent install for MODE, into FOLDER if given.
install() {
  timeout 60 "$wine" "$setup" /S "/$1" ${2:+"/D=$2"} || fail "install $1: the installer failed"
}

older() {
  timeout 60 "$wine" "$older_setup" /S "/$1" || fail "the older build did not install"
}

# A silent install for MODE that stops with a non-zero exit code and says WORDS in the log.
refused() {
  lines=0
  [ ! -f "$log" ] || lines=$(wc -l <"$log")
  if timeout 60 "$wine" "$setup" /S "/$1"; then fail "install $1 was not refused"; fi
  if [ ! -f "$log" ] || [ "$(wc -l <"$log")" -le "$lines" ] || ! tail -n 1 "$log" | grep -q "$2"; then
    fail "install $1: no \"$2\" in the log"
  fi
}

# Setup for MODE run as a player would, who says No when asked to replace the installed copy:
# it stops with the exit code of a cancelled setup, 1. Had it not asked, "n" would be Next on
# its first page, and it would wait there until the timeout (124).
declined() {
  timeout 30 "$wine" "$setup" "/$1" &
  asked=$!
  for _ in $(seq 150); do
    xwininfo -root -tree | grep -q '"Kalvera Setup"' && break
    sleep 0.2
  done
  # Again while it shows, in case a key comes before the box takes the focus.
  for _ in $(seq 10); do
    sleep 1
    xwininfo -root -tree | grep -q '"Kalvera Setup"' || break
    xdotool key n
  done
  status=0
  wait "$asked" || status=$?
  [ "$status" = 1 ] || fail "setup $1 did not stop when told No (exit code $status)"
}

# One copy, for MODE: this build's Kalvera.exe in its folder (or FOLDER), its Start-menu entry
# and one entry in the list of installed programs; none of that for the other mode.
only() {
  scope "$1" "${2:-}"
  cmp -s "$package/Kalvera.exe" "$dir/Kalvera.exe" || fail "$1: not this build's $dir/Kalvera.exe"
  [ -f "$menu/Kalvera.lnk" ] || fail "$1: no Start-menu entry in $menu"
  [ "$(entry_value InstallLocation)" = "${2:-$(entry_value InstallLocation)}" ] ||
    fail "$1: listed in $(entry_value InstallLocation), not in $2"
  [ "$(entry_value DisplayVersion)" = "$version" ] ||
    fail "$1: not listed as $version among the installed programs ($root)"
  scope "$other"
  [ ! -e "$dir" ] || fail "$1: a second copy in $dir"
  [ ! -e "$menu/Kalvera.lnk" ] || fail "$1: a second Start-menu entry in $menu"
  [ -z "$(entry_value DisplayVersion)" ] || fail "$1: a second entry in $root"
}

start() {
  scope "$1"
  "$wine" "$dir/Kalvera.exe" >/dev/null 2>&1 &
  game=$!
  for _ in $(seq 150); do
    window_shown && return
    sleep 0.2
  done
  fail "the installed game shows no window"
}

close() {
  "$wine" taskkill /im Kalvera.exe /f >/dev/null 2>&1 || true
  wait "$game" 2>/dev/null || true
}

# The registered quiet command, run in place (_?=) so that its exit code is the uninstaller's.
unremovable() {
  scope "$1"
  place=$(entry_value InstallLocation)
  if timeout 60 "$wine" "$place\\Uninstall.exe" "/$1" /S "_?=$place"; then
    fail "uninstall $1 was not refused"
  fi
}

# As the list of installed programs runs it: its quiet command. The uninstaller copies itself
# away and removes the folder from there, so this waits for that.
remove() {
  scope "$1" "${2:-}"
  quiet=$(entry_value QuietUninstallString)
  program=${quiet#\"}
  program=${program%%\"*}
  # shellcheck disable=SC2086 # the switches after the quoted program, one word each
  "$wine" "$program" ${quiet##*\"} >/dev/null 2>&1 || true
  for _ in $(seq 150); do
    [ -e "$dir" ] || break
    sleep 0.2
  done
  [ ! -e "$dir" ] || fail "$1: the uninstaller left $dir: $(ls "$dir")"
  [ ! -e "$menu/Kalvera.lnk" ] || fail "$1: the uninstaller left the Start-menu entry"
  [ -z "$(entry_value UninstallString)" ] || fail "$1: still listed among the installed programs"
  "$wine" reg query "$scores" /v hs0 | grep -q 4561726C696572 ||
    fail "$1: the uninstaller took the high scores"
}

while IFS='|' read -r current steps; do
  [ -n "$current" ] || continue
  current=$(echo "$current" | sed 's/ *$//')
  # The steps, separated by semicolons; each is a function above and its words.
  set -f
  saved_ifs=$IFS
  IFS=';'
  # shellcheck disable=SC2086 # split at the semicolons
  set -- $steps
  IFS=$saved_ifs
  set +f
  for step; do
    eval "$step"
  done
  echo "installer_test: $current: passed"
done <<EOF
$cases
EOF
echo "installer_test: passed"
