// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UserStore.h"

#ifdef _WIN32
#include "RegistryStore.h"
#else
#include "DataFolder.h"
#include "SqliteStore.h"
#endif

namespace kalvera {

std::unique_ptr<HighScoreStore> MakeUserStore() {
#ifdef _WIN32
    return std::make_unique<RegistryStore>();
#else
    // With an empty DataFolder() the SqliteStore gets no database path, so each Read and Update
    // fails without touching any file.
    return std::make_unique<SqliteStore>(DataFolder());
#endif
}

} // namespace kalvera
