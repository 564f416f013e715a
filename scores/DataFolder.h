// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kalvera {

// The current user's folder for the game's data: $XDG_DATA_HOME/Ulmstead/Kalvera, or
// ~/.local/share/Ulmstead/Kalvera when XDG_DATA_HOME is unset, empty or not an absolute path.
// The home is HOME, or the password database's when HOME is unset, empty or relative. Empty when
// there is no home at all.
std::string DataFolder();

} // namespace kalvera
