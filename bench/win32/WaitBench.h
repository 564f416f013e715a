// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace kalvera::bench {

// Starts the game `commandLine` and takes the CPU it uses over `seconds` in each waiting
// state: before a game, and paused. Prints one line per state.
int RunWait(const std::wstring& commandLine, double seconds);

} // namespace kalvera::bench
