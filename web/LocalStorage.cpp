// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalStorage.h"

#include <emscripten/emscripten.h>

#include <cstdlib>

// The value's UTF-8 bytes in a buffer of malloc's, its length returned (the value may hold
// zero characters); -1 when there is no such value or the storage cannot be reached.
EM_JS(int, kalvera_storage_get, (const char* key, char** out), {
    let value = null;
    try {
        value = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        return -1;
    }
    if (value == null)
        return -1;
    const bytes = new TextEncoder().encode(value);
    const buffer = _malloc(bytes.length + 1);
    HEAPU8.set(bytes, buffer);
    HEAPU32[out >> 2] = buffer;
    return bytes.length;
});

EM_JS(int, kalvera_storage_set, (const char* key, const char* value), {
    try {
        window.localStorage.setItem(UTF8ToString(key), UTF8ToString(value));
        return 1;
    } catch (e) {
        return 0;
    }
});

// No key is the whole storage cleared. (Plain functions and operators: the body is read as C++
// tokens on its way to a string, which would split an arrow or ===.)
EM_JS(void, kalvera_storage_watch, (const char* prefix), {
    const start = UTF8ToString(prefix);
    window.addEventListener(
        'storage', function(event) {
            if (!event.key || event.key.startsWith(start))
                _kalvera_store_changed();
        });
});

namespace kalvera {

bool LocalStorage::Get(const std::string& key, std::string& value) {
    char* buffer = nullptr;
    const int length = kalvera_storage_get(key.c_str(), &buffer);
    if (length < 0)
        return false;
    value.assign(buffer, static_cast<std::size_t>(length));
    std::free(buffer);
    return true;
}

bool LocalStorage::Set(const std::string& key, const std::string& value) {
    return kalvera_storage_set(key.c_str(), value.c_str()) != 0;
}

void WatchStorage() {
    kalvera_storage_watch(HighScorePrefix);
}

} // namespace kalvera
