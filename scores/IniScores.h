// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "StoredValue.h"

#include <cstddef>
#include <string_view>

namespace kalvera {

// The largest highscores.ini read: ten whole entries written with every byte escaped take about
// 12 KB.
inline constexpr std::size_t IniSizeLimit = 64 * 1024;

// The values "hs0" .. "hs9" of the group HighScore in the INI file the game kept its table in
// before. A value written as binary, "@ByteArray(...)", is Binary; any other value, and one that
// cannot be read, is String, which ends a load.
StoredValues ParseIniScores(std::string_view text);

} // namespace kalvera
