// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SetsState.h"

#include <string>

namespace kalvera {

// The settings dialog's controls as the page carries them, one field per row of SettingTable:
// {"Method":0,"Growth":true,"lvls":"10",...}, a radio group's item as a number, a check box as
// true or false, a spin edit's text as a string.
std::string SettingsJson(const SetsState& settings);

} // namespace kalvera
