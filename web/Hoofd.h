// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Thoofd.h"

namespace kalvera {

// The page's one main window, `hoofd`, made when the page starts the game.
Thoofd& Hoofd();

} // namespace kalvera
