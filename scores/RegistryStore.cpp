// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegistryStore.h"

#include "RegistryKey.h"

namespace kalvera {
namespace {

// A mutex of the user's session, one per key, held for the life of the object. After the
// bounded wait the game goes on without it, as a lone game would; a holder that died leaves it
// abandoned, which counts as had.
class SessionLock {
public:
    explicit SessionLock(const std::string& keyPath) {
        std::string name = "Local\\Ulmstead.Kalvera.";
        for (const char c : keyPath) {
            name += c == '\\' ? '/' : c; // a backslash would name a namespace
        }
        mutex = CreateMutexA(nullptr, FALSE, name.c_str());
        if (mutex != nullptr) {
            const DWORD waited = WaitForSingleObject(mutex, static_cast<DWORD>(LockWait.count()));
            held = waited == WAIT_OBJECT_0 || waited == WAIT_ABANDONED;
        }
    }
    ~SessionLock() {
        if (held) {
            ReleaseMutex(mutex);
        }
        if (mutex != nullptr) {
            CloseHandle(mutex);
        }
    }
    SessionLock(const SessionLock&) = delete;
    SessionLock& operator=(const SessionLock&) = delete;

    bool Held() const { return held; }

private:
    HANDLE mutex = nullptr;
    bool held = false;
};

StoredValues AsStored(const EntryValues& entries) {
    StoredValues values;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        values[i] = StoredValue{ValueType::Binary, {entries[i].begin(), entries[i].end()}};
    }
    return values;
}

// Copies the values a load of `values` does not take to the key at `asidePath`, each as the
// registry holds it in `raw`, before a save overwrites them. False when one could not be kept.
bool KeepAside(const std::string& asidePath, const StoredValues& values,
               const std::array<RawValue, HighScoreCount>& raw) {
    Key aside;
    for (std::size_t i = LoadStop(values); i < HighScoreCount; ++i) {
        if (!values[i]) {
            continue;
        }
        if (!values[i]->readable || (aside.handle == nullptr && !CreateKey(asidePath, aside))) {
            return false;
        }
        const RawValue& value = raw[i];
        const auto look = [&](const std::string& name) {
            RawValue there;
            bool missing = false;
            if (!ReadRaw(aside.handle, name, there, missing)) {
                return missing ? AsideSlot::Free : AsideSlot::Taken;
            }
            return there.type == value.type && there.bytes == value.bytes ? AsideSlot::Same
                                                                          : AsideSlot::Taken;
        };
        const auto put = [&](const std::string& name) {
            return RegSetValueExA(aside.handle, name.c_str(), 0, value.type, value.bytes.data(),
                                  static_cast<DWORD>(value.bytes.size())) == ERROR_SUCCESS;
        };
        if (!KeepAsideUnder(ValueName(i), look, put)) {
            return false;
        }
    }
    return true;
}

} // namespace

std::optional<StoredValues> RegistryStore::Read() {
    const SessionLock lock(keyPath);
    // Without the lock another game may be saving right now: its copy is left alone, and read
    // when it is whole, as the table that save leaves. The same where it cannot be finished.
    if (!lock.Held() || !FinishPending()) {
        if (const std::optional<EntryValues> pending = ReadPendingTable(pendingPath)) {
            return AsStored(*pending);
        }
    }
    Key key;
    if (!OpenKey(keyPath, KEY_READ, key)) {
        return std::nullopt;
    }
    std::array<RawValue, HighScoreCount> raw;
    return ReadValues(key.handle, raw);
}

bool RegistryStore::Update(const Change& change) {
    const SessionLock lock(keyPath);
    Key key;
    if (!CreateKey(keyPath, key) || !FinishPending()) {
        change(std::nullopt);
        return false;
    }
    std::array<RawValue, HighScoreCount> raw;
    const StoredValues values = ReadValues(key.handle, raw);
    const std::optional<EntryValues> entries = change(values);
    if (!entries) {
        return false;
    }
    if (!KeepAside(keyPath + AsideSuffix, values, raw)) {
        return false;
    }
    // The whole copy reaches the disk before the first value of the table changes, and the
    // table before the copy goes: Windows writes the registry out lazily otherwise.
    {
        Key pending;
        if (!CreateKey(pendingPath, pending) || !WriteEntries(pending.handle, *entries) ||
            !MarkWhole(pending.handle) || RegFlushKey(pending.handle) != ERROR_SUCCESS) {
            return false;
        }
    }
    if (!WriteEntries(key.handle, *entries) || RegFlushKey(key.handle) != ERROR_SUCCESS) {
        return false;
    }
    // A copy that stays holds the table just written; the next load or save removes it.
    RemovePendingTable(pendingPath);
    return true;
}

bool RegistryStore::FinishPending() {
    if (!PendingTableThere(pendingPath)) {
        return true;
    }
    if (const std::optional<EntryValues> pending = ReadPendingTable(pendingPath)) {
        // Its save kept aside what the table held; a value put there since is kept too.
        Key key;
        std::array<RawValue, HighScoreCount> raw;
        if (!CreateKey(keyPath, key) ||
            !KeepAside(keyPath + AsideSuffix, ReadValues(key.handle, raw), raw) ||
            !WriteEntries(key.handle, *pending) || RegFlushKey(key.handle) != ERROR_SUCCESS) {
            return false;
        }
    }
    return RemovePendingTable(pendingPath);
}

bool RegistryStore::WriteEntries(HKEY key, const EntryValues& entries) {
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        if (!WriteEntry(key, i, entries[i])) {
            return false;
        }
    }
    return true;
}

bool RegistryStore::WriteEntry(HKEY key, std::size_t index, const HighScoreBytes& bytes) {
    return RegSetValueExA(key, ValueName(index).c_str(), 0, REG_BINARY, bytes.data(),
                          static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

} // namespace kalvera
