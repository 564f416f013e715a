#!/bin/sh
# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Gives every tracked file that can carry a comment an SPDX header naming its licence, in the
# file's own comment syntax; files that cannot (pictures, test data, Debian's formats) are
# covered by .reuse/dep5. A file that already names a licence in its first lines is left as it
# is, so the script can run again after any merge. `reuse lint` checks the result.
# Usage: tools/spdx-headers.sh
set -eu
cd "$(dirname "$0")/.."

# The tags below are not this file's own: reuse is told to skip them.
# REUSE-IgnoreStart
copyright='SPDX-FileCopyrightText: 2026 Ulmstead'
licence='SPDX-License-Identifier: GPL-3.0-or-later'

# add FILE KEEP PREFIX [SUFFIX]: the two header lines, each between PREFIX and SUFFIX, after the
# first KEEP lines of FILE (a #! line or an XML declaration stays first).
add() {
    file=$1 keep=$2 prefix=$3 suffix=${4:-}
    tmp=$(mktemp)
    {
        head -n "$keep" "$file"
        printf '%s%s%s\n%s%s%s\n' "$prefix" "$copyright" "$suffix" "$prefix" "$licence" "$suffix"
        # A blank line parts the header from a leading comment that says what the file is.
        [ "$(sed -n "$((keep + 1))p" "$file")" = "" ] || echo
        tail -n "+$((keep + 1))" "$file"
    } >"$tmp"
    # Keep the file's mode (scripts stay executable).
    cat "$tmp" >"$file"
    rm -f "$tmp"
}

git ls-files | while IFS= read -r file; do
    [ -f "$file" ] || continue
    head -n 10 "$file" | grep -q 'SPDX-License-Identifier:' && continue
    first=$(head -n 1 "$file")
    case $file in
    *.cpp | *.h | *.rc) add "$file" 0 '// ' ;;
    *.md) add "$file" 0 '<!-- ' ' -->' ;;
    *.xml | *.manifest) add "$file" 1 '<!-- ' ' -->' ;;
    *.html) add "$file" 1 '<!-- ' ' -->' ;;
    *.js | *.mjs) add "$file" 0 '// ' ;;
    *.css) add "$file" 0 '/* ' ' */' ;;
    *.nsi) add "$file" 0 '; ' ;;
    *.6) add "$file" 0 '.\" ' ;;
    *.sh | *.py | .ci/*)
        case $first in
        '#!'*) add "$file" 1 '# ' ;;
        *) add "$file" 0 '# ' ;;
        esac
        ;;
    CMakeLists.txt | */CMakeLists.txt | *.cmake | *.desktop | *.dict | .clang-format | .gitignore)
        add "$file" 0 '# '
        ;;
    esac
done
# REUSE-IgnoreEnd
