// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalvera {

// The kinds of stored value the load rules tell apart.
enum class ValueType { Binary, String, ExpandString, Dword, Other };

// One stored value as the load rules see it: its kind and its bytes. An unreadable value is
// there but cannot be read, which ends a load.
struct StoredValue {
    ValueType type = ValueType::Binary;
    std::vector<std::uint8_t> bytes;
    bool readable = true;
};

// The values "hs0" .. "hs9", each missing or present.
using StoredValues = std::array<std::optional<StoredValue>, HighScoreCount>;

// The load rules, the one place that decides them for every store: each value in turn is
// copied over the start of its entry, a missing one leaves its entry as it was, and the first
// one that is text, a number, longer than an entry or unreadable ends the load. Returns the
// index the load stopped at, HighScoreCount when it took every value.
std::size_t LoadValues(HighScoreTable& table, const StoredValues& values);

// The index a load of `values` stops at: the values from there on are not taken, and a save
// keeps those that are present aside before it overwrites them.
std::size_t LoadStop(const StoredValues& values);

} // namespace kalvera
