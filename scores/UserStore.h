#pragma once

#include "HighScoreStore.h"

#include <memory>

namespace kalvera {

// The current user's high-score store: the registry on Windows, a per-user file elsewhere.
std::unique_ptr<HighScoreStore> MakeUserStore();

} // namespace kalvera
