// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/GameSettings.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvera {

// A spin edit holds an integer as free text. These are its rules, the same in every front end.

// The text as an integer; text that is not one reads as the range's minimum.
int32_t SpinEditValue(std::string_view text, const SettingRange& range);
// What the text becomes when the control loses the focus: an integer outside the range is
// moved to the nearer bound; any other text stays as it is.
std::string SpinEditCheck(std::string_view text, const SettingRange& range);
// What the up (steps > 0) and down buttons make of the text: the value moved by `steps`,
// within the range.
std::string SpinEditStep(std::string_view text, const SettingRange& range, int32_t steps);

} // namespace kalvera
