// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SetsState.h"

#include <string>
#include <string_view>

namespace kalvera {

// The settings dialog's controls as the page carries them, one field per row of SettingTable:
// {"Method":0,"Growth":true,"lvls":"10",...}, a radio group's item as a number, a check box as
// true or false, a spin edit's text as a string.
std::string SettingsJson(const SetsState& settings);
// The same object back from the page into `settings`; fields it lacks or cannot read leave
// their control as it was.
void ReadSettingsJson(std::string_view json, SetsState& settings);

} // namespace kalvera
