// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyValueStore.h"

#include "Base64.h"

#include <utility>

namespace kalvera {
namespace {

std::string Name(std::size_t index) {
    return "hs" + std::to_string(index);
}

} // namespace

std::optional<StoredValues> KeyValueStore::Read() {
    StoredValues found;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        std::string text;
        switch (values.Get(HighScorePrefix + Name(i), text, EntryTextSize)) {
        case KeyValue::Found::Missing:
            break;
        case KeyValue::Found::TooLong:
            // Left where it is: the load stops at it, as at a value longer than an entry.
            found[i] = StoredValue{ValueType::Other, {}, false};
            break;
        case KeyValue::Found::Value:
            if (auto bytes = Base64Decode(text)) {
                found[i] = StoredValue{ValueType::Binary, std::move(*bytes)};
            } else {
                found[i] = StoredValue{ValueType::String, {text.begin(), text.end()}};
            }
            break;
        }
    }
    return found;
}

bool KeyValueStore::Update(const Change& change) {
    const std::optional<StoredValues> found = Read();
    const std::optional<EntryValues> entries = change(found);
    if (!entries) {
        return false;
    }
    // The values the load did not take, copied in the storage under the first free or equal
    // name. One that cannot be kept is given up rather than the new score: a player keeps what
    // they just played for, and only unreadable bytes are lost.
    for (std::size_t i = LoadStop(*found); i < HighScoreCount; ++i) {
        if (!(*found)[i]) {
            continue;
        }
        const std::string key = HighScorePrefix + Name(i);
        const auto look = [this, &key](const std::string& aside) {
            return values.Look(HighScoreAsidePrefix + aside, key);
        };
        const auto put = [this, &key](const std::string& aside) {
            return values.Copy(key, HighScoreAsidePrefix + aside);
        };
        if (!KeepAsideUnder(Name(i), look, put) && !values.Remove(key)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const HighScoreBytes& bytes = (*entries)[i];
        if (!values.Set(HighScorePrefix + Name(i), Base64Encode(bytes.data(), bytes.size()))) {
            return false;
        }
    }
    return true;
}

} // namespace kalvera
