// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"
#include "HighScoreTable.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace kalvera {

// One stored value as the load rules see it: its kind and its bytes. An unreadable value is
// there but cannot be read, which ends a load.
struct StoredValue {
    ValueType type = ValueType::Binary;
    std::vector<std::uint8_t> bytes;
    bool readable = true;
};

// The values "hs0" .. "hs9", each missing or present.
using StoredValues = std::array<std::optional<StoredValue>, HighScoreCount>;

} // namespace kalvera
