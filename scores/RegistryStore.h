// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"

#include <string>
#include <utility>

#include <windows.h>

namespace kalvera {

// The table's key under HKEY_CURRENT_USER.
inline constexpr const char* HighScoreKey = "Software\\Ulmstead\\Kalvera\\HighScore";

// The store in the Windows registry of the current user: values of the key `keyPath` under
// HKEY_CURRENT_USER. The registry has no transactions: a save and a read hold a mutex of the
// user's session named after the key, so the save of another copy of the game waits for this
// one (a bounded wait, after which it goes on as a lone game would) and then reads what it
// wrote. Values a load does not take are copied to the sibling key `keyPath`.damaged first.
class RegistryStore : public HighScoreStore {
public:
    explicit RegistryStore(std::string keyPath = HighScoreKey) : keyPath(std::move(keyPath)) {}
    ~RegistryStore() override = default;
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    std::optional<StoredValues> Read() override;
    bool Update(const Change& change) override;

protected:
    // Writes entry `index` into the key open for the save under way.
    virtual bool WriteEntry(HKEY key, std::size_t index, const HighScoreBytes& bytes);

private:
    std::string keyPath;
};

} // namespace kalvera
