// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <windows.h>

namespace kalvera::bench {

// Starts `commandLine` and times it to its first frame: until its window's view shows the
// grey wall on screen. Prints first_frame_ms and the CPU the program used by then.
int RunStart(HINSTANCE instance, const std::wstring& commandLine);

} // namespace kalvera::bench
