// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StoredValue.h"

#include "HighScoreStore.h"

#include <algorithm>
#include <string>

namespace kalvera {

// Example: hs0 is Binary, hs1 is missing and hs2 is a String. Entry 0 is overwritten at its start,
// entry 1 is kept, and 2 is returned, so entries 2 to 9 stay as they were even where their values
// are sound.
std::size_t LoadValues(HighScoreTable& table, const StoredValues& values) {
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        if (!values[i]) {
            continue;
        }
        const StoredValue& value = *values[i];
        const bool text = value.type == ValueType::String ||
                          value.type == ValueType::ExpandString || value.type == ValueType::Dword;
        if (text || !value.readable || value.bytes.size() > HighScoreEntrySize) {
            return i;
        }
        CopyBytesOver(table.Entries[i], value.bytes.data(), value.bytes.size());
    }
    return HighScoreCount;
}

// The load runs on a throwaway table, so only the returned index matters and no caller's table is
// touched.
std::size_t LoadStop(const StoredValues& values) {
    HighScoreTable scratch;
    return LoadValues(scratch, values);
}

// This is stricter than a load: every value must be present, readable, Binary and exactly one
// entry long. One missing value gives nullopt where a load would skip it.
std::optional<EntryValues> WholeEntries(const StoredValues& values) {
    EntryValues entries;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const std::optional<StoredValue>& value = values[i];
        if (!value || !value->readable || value->type != ValueType::Binary ||
            value->bytes.size() != HighScoreEntrySize) {
            return std::nullopt;
        }
        std::copy(value->bytes.begin(), value->bytes.end(), entries[i].begin());
    }
    return entries;
}

// An n of 1 or less gives the name itself; n of 3 gives name followed by "-3".
std::string NumberedName(const std::string& name, int n) {
    return n <= 1 ? name : name + "-" + std::to_string(n);
}

// Names are tried in order from 1 to AsideCopies. Free writes there and returns what put returns,
// Same counts as already kept, and Taken tries the next name. If every name is taken, the result
// is false.
bool KeepAsideUnder(const std::string& name,
                    const std::function<AsideSlot(const std::string&)>& look,
                    const std::function<bool(const std::string&)>& put) {
    for (int n = 1; n <= AsideCopies; ++n) {
        const std::string aside = NumberedName(name, n);
        switch (look(aside)) {
        case AsideSlot::Free:
            return put(aside);
        case AsideSlot::Same:
            return true;
        case AsideSlot::Failed:
            return false;
        case AsideSlot::Taken:
            break;
        }
    }
    return false;
}

} // namespace kalvera
