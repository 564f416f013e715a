// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PendingTable.h"

#include "RegistryKey.h"

namespace kalvera {

// Writes a DWORD 1. ReadPendingTable only asks whether a value of this name exists, so its type
// and contents do not matter.
bool MarkWhole(HKEY pending) {
    const DWORD whole = 1;
    return RegSetValueExA(pending, PendingMark, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&whole),
                          sizeof whole) == ERROR_SUCCESS;
}

bool PendingTableThere(const std::string& path) {
    Key pending;
    return OpenKey(path, KEY_READ, pending);
}

// Without the mark, nullopt is returned even when all ten values are present, because the save may
// have stopped between them.
std::optional<EntryValues> ReadPendingTable(const std::string& path) {
    Key pending;
    if (!OpenKey(path, KEY_READ, pending) ||
        RegQueryValueExA(pending.handle, PendingMark, nullptr, nullptr, nullptr, nullptr) !=
            ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::array<RawValue, HighScoreCount> raw;
    return WholeEntries(ReadValues(pending.handle, raw));
}

bool RemovePendingTable(const std::string& path) {
    {
        Key pending;
        if (!OpenKey(path, KEY_READ | KEY_WRITE, pending)) {
            return !PendingTableThere(path);
        }
        const LSTATUS unmarked = RegDeleteValueA(pending.handle, PendingMark);
        if (unmarked != ERROR_SUCCESS && unmarked != ERROR_FILE_NOT_FOUND) {
            return false;
        }
    }
    return RegDeleteTreeA(HKEY_CURRENT_USER, path.c_str()) == ERROR_SUCCESS;
}

} // namespace kalvera
