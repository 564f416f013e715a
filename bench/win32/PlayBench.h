// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace kalvera::bench {

// The game held at level 9 in a window driven as the game's own is, by its tick pump: prints
// the timer messages that came in the second before the game (none are wanted), then the
// ticks delivered per second over `seconds` of play and the CPU they took.
int RunPlay(HINSTANCE instance, double seconds);

} // namespace kalvera::bench
