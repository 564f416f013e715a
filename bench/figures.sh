# SPDX-FileCopyrightText: 2026 Ulmstead
# SPDX-License-Identifier: GPL-3.0-or-later

# Sourced by the benchmark scripts: medians with their spread.
# shellcheck shell=sh

# The median of the numbers on standard input, with the smallest and largest: "m [lo – hi]".
spread() {
  sort -g | awk '{ v[NR] = $1 }
    END {
      if (NR == 0) { print "-"; exit }
      m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
      if (NR == 1) printf "%g\n", m; else printf "%g [%g – %g]\n", m, v[1], v[NR]
    }'
}

# The spread of KEY over the lines of FILE that contain FILTER.
figure() {
  grep -e "${3:-=}" "$1" | tr -d '\r' | tr ' ' '\n' | sed -n "s/^$2=//p" | spread
}
