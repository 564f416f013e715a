// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <vector>

namespace kalvera {

// The kinds of stored value the load rules tell apart.
enum class ValueType { Binary, String, ExpandString, Dword, Other };

// The per-user key the table lives in, and the values "hs0" .. "hs9" in it. Every call fails
// quietly by returning false; the table code abandons the load or save at the first failure.
class HighScoreStore {
public:
    virtual ~HighScoreStore() = default;
    // Opens the key for reading; does not create it.
    virtual bool OpenForReading() = 0;
    // Opens the key for writing, creating it and its missing parents.
    virtual bool OpenForWriting() = 0;
    // The type and size in bytes of a value of the open key.
    virtual bool QueryValue(const char* name, ValueType& type, std::uint32_t& size) = 0;
    // Reads a value's bytes.
    virtual bool ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) = 0;
    // Writes a binary value.
    virtual bool WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) = 0;
    // Closes the key; for a key open for writing, this is where the values become durable.
    virtual void Close() = 0;
    // Closes the key after a failed write. A store that can drops what it was given since it
    // opened, keeping the last whole table; the registry keeps the values already written.
    virtual void Abandon() { Close(); }
};

} // namespace kalvera
