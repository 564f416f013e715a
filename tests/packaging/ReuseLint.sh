#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Checks every file of the project under a licence with `reuse lint`. In a git checkout reuse
# reads only what git tracks or does not ignore. Given the source as plain files (a release
# tarball), reuse would read the build folders too, so a copy of the project's own files is
# linted instead: everything but what .gitignore names. reuse reads no ignore file outside
# git, and tar's --exclude-vcs-ignores does not take anchored patterns such as /build*/, hence
# the small translation below; it knows the two forms .gitignore uses: `/name` anchored at the
# top, `name` anywhere, either with a trailing `/` for folders.
# Usage: ReuseLint.sh SOURCE_DIR
set -eu
root=$1
if ! command -v reuse >/dev/null 2>&1; then
    echo "skipped: reuse is not installed (Debian package reuse)"
    exit 77
fi
if git -C "$root" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    exec reuse --root "$root" lint
fi

copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
set -- -name .git -prune
while IFS= read -r pattern; do
    case $pattern in '' | '#'*) continue ;; esac
    kind=""
    case $pattern in */) kind="-type d" pattern=${pattern%/} ;; esac
    case $pattern in
    /*) set -- "$@" -o -path "./${pattern#/}" $kind -prune ;;
    *) set -- "$@" -o -name "$pattern" $kind -prune ;;
    esac
done <"$root/.gitignore"
(cd "$root" && find . \( "$@" \) -o \( -type f -print \) | tar -cf - -T -) | tar -xf - -C "$copy"
reuse --root "$copy" lint
