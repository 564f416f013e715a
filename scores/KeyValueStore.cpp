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
        if (!values.Get(HighScorePrefix + Name(i), text)) {
            continue;
        }
        if (auto bytes = Base64Decode(text)) {
            found[i] = StoredValue{ValueType::Binary, std::move(*bytes)};
        } else {
            found[i] = StoredValue{ValueType::String, {text.begin(), text.end()}};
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
    // The values the load did not take, as their text, under the first free or equal name.
    for (std::size_t i = LoadStop(*found); i < HighScoreCount; ++i) {
        std::string text;
        if (!values.Get(HighScorePrefix + Name(i), text)) {
            continue;
        }
        const auto look = [this, &text](const std::string& aside) {
            std::string there;
            if (!values.Get(HighScoreAsidePrefix + aside, there)) {
                return AsideSlot::Free;
            }
            return there == text ? AsideSlot::Same : AsideSlot::Taken;
        };
        const auto put = [this, &text](const std::string& aside) {
            return values.Set(HighScoreAsidePrefix + aside, text);
        };
        if (!KeepAsideUnder(Name(i), look, put)) {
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
