// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RegistryStore.h"

#include <vector>

namespace kalvera {
namespace {

ValueType TypeOf(DWORD type) {
    switch (type) {
    case REG_BINARY:
        return ValueType::Binary;
    case REG_SZ:
        return ValueType::String;
    case REG_EXPAND_SZ:
        return ValueType::ExpandString;
    case REG_DWORD:
        return ValueType::Dword;
    default:
        return ValueType::Other;
    }
}

std::string Name(std::size_t index) {
    return "hs" + std::to_string(index);
}

// A value as the registry holds it, its type as it is.
struct RawValue {
    DWORD type = REG_NONE;
    std::vector<BYTE> bytes;
};

// Reads a value whole; false when it is missing or cannot be read.
bool ReadRaw(HKEY key, const std::string& name, RawValue& value, bool& missing) {
    DWORD size = 0;
    const LSTATUS asked = RegQueryValueExA(key, name.c_str(), nullptr, nullptr, nullptr, &size);
    missing = asked == ERROR_FILE_NOT_FOUND;
    if (asked != ERROR_SUCCESS) {
        return false;
    }
    value.bytes.resize(size);
    // A value that grew since its size was asked answers ERROR_MORE_DATA and fails the read.
    if (RegQueryValueExA(key, name.c_str(), nullptr, &value.type, value.bytes.data(), &size) !=
        ERROR_SUCCESS) {
        return false;
    }
    value.bytes.resize(size);
    return true;
}

// The ten values of the open key, each also as the registry holds it.
StoredValues ReadValues(HKEY key, std::array<RawValue, HighScoreCount>& raw) {
    StoredValues values;
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        bool missing = false;
        if (ReadRaw(key, Name(i), raw[i], missing)) {
            values[i] =
                StoredValue{TypeOf(raw[i].type), {raw[i].bytes.begin(), raw[i].bytes.end()}};
        } else if (!missing) {
            values[i] = StoredValue{ValueType::Other, {}, false};
        }
    }
    return values;
}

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

private:
    HANDLE mutex = nullptr;
    bool held = false;
};

// Closes a key on every path.
class Key {
public:
    Key() = default;
    ~Key() {
        if (handle != nullptr) {
            RegCloseKey(handle);
        }
    }
    Key(const Key&) = delete;
    Key& operator=(const Key&) = delete;
    HKEY handle = nullptr;
};

bool CreateKey(const std::string& path, Key& key) {
    return RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_READ | KEY_WRITE, nullptr, &key.handle, nullptr) == ERROR_SUCCESS;
}

} // namespace

std::optional<StoredValues> RegistryStore::Read() {
    const SessionLock lock(keyPath);
    Key key;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, keyPath.c_str(), 0, KEY_READ, &key.handle) !=
        ERROR_SUCCESS) {
        return std::nullopt;
    }
    std::array<RawValue, HighScoreCount> raw;
    return ReadValues(key.handle, raw);
}

bool RegistryStore::Update(const Change& change) {
    const SessionLock lock(keyPath);
    Key key;
    if (!CreateKey(keyPath, key)) {
        change(std::nullopt);
        return false;
    }
    std::array<RawValue, HighScoreCount> raw;
    const StoredValues values = ReadValues(key.handle, raw);
    const std::optional<EntryValues> entries = change(values);
    if (!entries) {
        return false;
    }
    Key aside;
    for (std::size_t i = LoadStop(values); i < HighScoreCount; ++i) {
        if (!values[i]) {
            continue;
        }
        if (!values[i]->readable ||
            (aside.handle == nullptr && !CreateKey(keyPath + AsideSuffix, aside))) {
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
        if (!KeepAsideUnder(Name(i), look, put)) {
            return false;
        }
    }
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        if (!WriteEntry(key.handle, i, (*entries)[i])) {
            return false;
        }
    }
    return true;
}

bool RegistryStore::WriteEntry(HKEY key, std::size_t index, const HighScoreBytes& bytes) {
    return RegSetValueExA(key, Name(index).c_str(), 0, REG_BINARY, bytes.data(),
                          static_cast<DWORD>(bytes.size())) == ERROR_SUCCESS;
}

} // namespace kalvera
