// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreStore.h"

#include <map>
#include <string>
#include <vector>

namespace kalvera::test {

// A store in memory, with a key that may be missing and values whose reads or writes can fail.
// Like the registry it writes values one at a time, up to the first that fails.
class FakeStore : public HighScoreStore {
public:
    struct Value {
        ValueType type;
        std::vector<uint8_t> bytes;
        friend bool operator==(const Value&, const Value&) = default;
    };

    bool KeyExists = true;
    bool Unwritable = false;  // the key cannot be opened for a save
    std::string FailingRead;  // the value whose read fails
    std::string FailingWrite; // the value whose write fails
    std::map<std::string, Value> Values;
    std::map<std::string, Value> Aside; // the values kept aside, by the name they are kept under
    std::vector<std::string> Writes;    // every write tried, in order

    std::optional<StoredValues> Read() override {
        if (!KeyExists) {
            return std::nullopt;
        }
        StoredValues values;
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            const std::string name = "hs" + std::to_string(i);
            const auto found = Values.find(name);
            if (found != Values.end()) {
                values[i] =
                    StoredValue{found->second.type, found->second.bytes, name != FailingRead};
            }
        }
        return values;
    }

    bool Update(const Change& change) override {
        if (Unwritable) {
            change(std::nullopt);
            return false;
        }
        KeyExists = true;
        const std::optional<StoredValues> values = Read();
        const std::optional<EntryValues> entries = change(values);
        if (!entries) {
            return false;
        }
        for (std::size_t i = LoadStop(*values); i < HighScoreCount; ++i) {
            const auto found = Values.find("hs" + std::to_string(i));
            if (found == Values.end()) {
                continue;
            }
            const auto look = [&](const std::string& name) {
                const auto there = Aside.find(name);
                return there == Aside.end()             ? AsideSlot::Free
                       : there->second == found->second ? AsideSlot::Same
                                                        : AsideSlot::Taken;
            };
            KeepAsideUnder(found->first, look, [&](const std::string& name) {
                Aside[name] = found->second;
                return true;
            });
        }
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            const std::string name = "hs" + std::to_string(i);
            Writes.push_back(name);
            if (name == FailingWrite) {
                return false;
            }
            Values[name] = {ValueType::Binary, {(*entries)[i].begin(), (*entries)[i].end()}};
        }
        return true;
    }
};

} // namespace kalvera::test
