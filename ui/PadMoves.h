// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Pad.h"

namespace kalvera {

// Carries out a pad's move in the popup menu or the modal dialog that is up, as the keys that
// stand for it there would: Qt's menus and dialogs then do with it what they do with a key.
void CarryOut(PadMove move);

} // namespace kalvera
