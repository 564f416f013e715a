// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SetsState.h"

#include <string>

namespace kalvera {

// The settings dialog's list of controls as the page gets it, one object per control in tab
// order: {"name":"lvls","kind":"SpinEdit","min":5,"max":50,"items":[],"choice":0,"text":"10"}.
std::string SettingsJson(const SetsControls& controls);

} // namespace kalvera
