// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Pad.h"

#include <windows.h>

namespace kalvera {

// Carries out a pad's move in the popup menu (whose loop `owner` runs) or in the dialog
// `dialog`, as the keys that stand for it there: the menu's loop and the dialog manager then
// do with it what they do with a key.
void CarryOutInMenu(HWND owner, PadMove move);
void CarryOutInDialog(HWND dialog, PadMove move);

} // namespace kalvera
