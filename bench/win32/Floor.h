// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace kalvera::bench {

// The yardstick: a bare window that copies the same 165 tiles from the same bitmap resource
// on every paint, and nothing else.
int RunFloor(HINSTANCE instance);

} // namespace kalvera::bench
