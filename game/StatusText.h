// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "GameState.h"

#include <string>

namespace kalvera {

// The status line until the first key press or new game.
inline constexpr const char* InitialCaption = "[space] new game, [esc] menu";

// The status line in the format chosen by the Statusbar setting (0 or 1).
std::string StatusText(const GameState& state, int32_t format);

} // namespace kalvera
