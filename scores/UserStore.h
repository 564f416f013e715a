// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"

#include <memory>

namespace kalvera {

// The current user's high-score store: the registry on Windows, an SQLite database in the
// user's data folder elsewhere.
std::unique_ptr<HighScoreStore> MakeUserStore();

} // namespace kalvera
