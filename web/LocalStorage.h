// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/KeyValueStore.h"

namespace kalvera {

// The page's localStorage. Private windows, blocked storage and a full quota make the calls
// fail quietly instead of throwing.
class LocalStorage final : public KeyValue {
public:
    bool Get(const std::string& key, std::string& value) override;
    bool Set(const std::string& key, const std::string& value) override;
};

// Another page of the site (a second tab of the game) that changes the stored table fires the
// page's storage event: from now on each such change calls kalvera_store_changed.
void WatchStorage();

} // namespace kalvera
