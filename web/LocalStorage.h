// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/KeyValueStore.h"

#include <functional>

namespace kalvera {

// The page's localStorage. Private windows, blocked storage and a full quota make the calls
// fail quietly instead of throwing. Values stay in the page's script unless they are short
// enough to be read, so a stored value of any size leaves the module's memory alone. The
// first value it stores asks the browser to keep the site's storage: from then on it holds a
// player's scores.
class LocalStorage final : public KeyValue {
public:
    Found Get(const std::string& key, std::string& value, std::size_t limit) override;
    bool Set(const std::string& key, const std::string& value) override;
    bool Copy(const std::string& from, const std::string& to) override;
    AsideSlot Look(const std::string& aside, const std::string& key) override;
    bool Remove(const std::string& key) override;

private:
    bool keepAsked = false;
};

// Another page of the site (a second tab of the game) that changes the stored table fires the
// page's storage event: from now on each such change calls kalvera_store_changed.
void WatchStorage();

// Runs `task`, a save's read, change and write of the stored table, under the lock of the
// site's high scores that every tab takes for its own (the Web Locks API): two tabs saving at
// once then both keep their entries. The task runs later, once the lock is granted, however
// long another tab holds it; at once where the browser has no such lock.
void UnderStoreLock(std::function<void()> task);

} // namespace kalvera
