// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreTable.h"
#include "StoredValue.h"

#include <array>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace kalvera {

// The ten entries a save writes, "hs0" first.
using EntryValues = std::array<HighScoreBytes, HighScoreCount>;

// The ten entries when every one of `values` is there as a whole binary entry, as a save writes
// them; none otherwise.
std::optional<EntryValues> WholeEntries(const StoredValues& values);

// How long a save waits for another copy of the game to finish its own: long enough for that
// save, short enough for the window.
inline constexpr std::chrono::milliseconds LockWait{2000};

// Where a store keeps the values a load did not take before a save overwrites them: beside the
// table's own key, table or key prefix, under this name.
inline constexpr const char* AsideSuffix = ".damaged";

// The most copies kept aside under one name; a save that cannot keep a value aside writes
// nothing, but in the browser's store, which gives the value up for the new table.
inline constexpr int AsideCopies = 1000;

// The name of the n-th copy kept under `name`: the name itself first, then name-2, name-3, ...
std::string NumberedName(const std::string& name, int n);

// What a store finds at a name it may keep a copy under.
enum class AsideSlot { Free, Same, Taken, Failed };
// Keeps one value aside under the first of name, name-2, ... that is free or holds the same
// value already: `look` tells what stands at a name, `put` writes the copy there. False when it
// could not be kept.
bool KeepAsideUnder(const std::string& name,
                    const std::function<AsideSlot(const std::string&)>& look,
                    const std::function<bool(const std::string&)>& put);

// The current user's stored table, the values "hs0" .. "hs9". Every failure is quiet.
class HighScoreStore {
public:
    // What a save writes, made from the values stored at that moment (none when the store
    // cannot be read or locked); nothing is written when it answers none.
    using Change = std::function<std::optional<EntryValues>(const std::optional<StoredValues>&)>;

    virtual ~HighScoreStore() = default;

    // The stored values, read at once; none when the store cannot be read.
    virtual std::optional<StoredValues> Read() = 0;

    // A save, under the store's own lock (a transaction, a mutex, the site's lock the page
    // takes around it): reads the stored values, has `change` make the ten entries from them,
    // keeps aside the stored values the load rules would not take, and writes the ten.
    // `change` runs exactly once, whatever fails. True when the ten were written.
    virtual bool Update(const Change& change) = 0;
};

} // namespace kalvera
