// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreStore.h"

#include <map>
#include <string>
#include <vector>

namespace kalvera::test {

// A store in memory, with a key that may be missing and values whose reads or writes can fail.
class FakeStore : public HighScoreStore {
public:
    struct Value {
        ValueType type;
        std::vector<uint8_t> bytes;
    };

    bool KeyExists = true;
    bool Unwritable = false;  // opening for writing fails
    std::string FailingRead;  // the value whose read fails
    std::string FailingWrite; // the value whose write fails
    std::map<std::string, Value> Values;
    std::vector<std::string> Writes; // every write tried, in order
    bool IsOpen = false;

    bool OpenForReading() override {
        IsOpen = KeyExists;
        return IsOpen;
    }
    bool OpenForWriting() override {
        if (Unwritable) {
            return false;
        }
        KeyExists = IsOpen = true;
        return true;
    }
    bool QueryValue(const char* name, ValueType& type, uint32_t& size) override {
        const auto found = Values.find(name);
        if (!IsOpen || found == Values.end()) {
            return false;
        }
        type = found->second.type;
        size = static_cast<uint32_t>(found->second.bytes.size());
        return true;
    }
    bool ReadBinary(const char* name, std::vector<uint8_t>& bytes) override {
        const auto found = Values.find(name);
        if (!IsOpen || found == Values.end() || name == FailingRead) {
            return false;
        }
        bytes = found->second.bytes;
        return true;
    }
    bool WriteBinary(const char* name, const uint8_t* bytes, uint32_t size) override {
        Writes.push_back(name);
        if (!IsOpen || name == FailingWrite) {
            return false;
        }
        Values[name] = {ValueType::Binary, std::vector<uint8_t>(bytes, bytes + size)};
        return true;
    }
    void Close() override { IsOpen = false; }
};

} // namespace kalvera::test
