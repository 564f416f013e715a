// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"
#include "PendingTable.h"

#include <string>
#include <utility>

#include <windows.h>

namespace kalvera {

// The table's key under HKEY_CURRENT_USER.
inline constexpr const char* HighScoreKey = "Software\\Ulmstead\\Kalvera\\HighScore";

// The store in the Windows registry of the current user: values of the key `keyPath` under
// HKEY_CURRENT_USER. A save and a read hold a mutex of the user's session named after the key,
// so the save of another copy of the game waits for this one (a bounded wait, after which it
// goes on as a lone game would) and then reads what it wrote. Values a load does not take are
// copied to the sibling key `keyPath`.damaged first. A save writes the whole new table to
// `keyPath`.pending before the table's own values (PendingTable.h), so that one cut short at
// any point leaves the table as it was before it or as it is after it.
class RegistryStore : public HighScoreStore {
public:
    explicit RegistryStore(std::string keyPath = HighScoreKey)
        : keyPath(std::move(keyPath)), pendingPath(this->keyPath + PendingSuffix) {}
    ~RegistryStore() override = default;
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    std::optional<StoredValues> Read() override;
    bool Update(const Change& change) override;

protected:
    // Writes entry `index` into the key open for the save under way: the pending copy's, then
    // the table's.
    virtual bool WriteEntry(HKEY key, std::size_t index, const HighScoreBytes& bytes);

private:
    bool WriteEntries(HKEY key, const EntryValues& entries);
    // Finishes the pending copy an earlier save left: a whole one is written over the table's
    // values, one cut short is dropped. True when none is left.
    bool FinishPending();

    std::string keyPath;
    std::string pendingPath;
};

} // namespace kalvera
