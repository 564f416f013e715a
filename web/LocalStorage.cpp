// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalStorage.h"

#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <utility>

// The bodies are read as C++ tokens on their way to a string, which would split an arrow, ===
// or ?.: plain functions and operators only.

// The value's UTF-8 bytes in a buffer of malloc's, its length returned (the value may hold
// zero characters); -1 when there is no such value or the storage cannot be reached, -2 when
// it is longer than `limit` bytes. A long value is measured before anything is copied: no
// UTF-8 text is shorter than its UTF-16 length.
EM_JS(int, kalvera_storage_get, (const char* key, char** out, int limit), {
    let value = null;
    try {
        value = window.localStorage.getItem(UTF8ToString(key));
    } catch (e) {
        return -1;
    }
    if (value == null)
        return -1;
    if (value.length > limit)
        return -2;
    const bytes = new TextEncoder().encode(value);
    if (bytes.length > limit)
        return -2;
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

// A value that is no longer there is not copied.
EM_JS(int, kalvera_storage_copy, (const char* from, const char* to), {
    try {
        const value = window.localStorage.getItem(UTF8ToString(from));
        if (value == null)
            return 0;
        window.localStorage.setItem(UTF8ToString(to), value);
        return 1;
    } catch (e) {
        return 0;
    }
});

// 0 nothing at `aside`, 1 the value of `key` already, 2 another value, 3 no storage to read.
EM_JS(int, kalvera_storage_look, (const char* aside, const char* key), {
    try {
        const there = window.localStorage.getItem(UTF8ToString(aside));
        if (there == null)
            return 0;
        return there == window.localStorage.getItem(UTF8ToString(key)) ? 1 : 2;
    } catch (e) {
        return 3;
    }
});

EM_JS(int, kalvera_storage_remove, (const char* key), {
    try {
        window.localStorage.removeItem(UTF8ToString(key));
        return 1;
    } catch (e) {
        return 0;
    }
});

// The browser decides, or asks the player, whether the site's storage is kept under storage
// pressure; the answer comes later and changes nothing here.
EM_JS(void, kalvera_storage_keep, (), {
    const storage = navigator.storage;
    if (storage && storage.persist)
        storage.persist().catch(function(){});
});

// No key is the whole storage cleared.
EM_JS(void, kalvera_storage_watch, (const char* prefix), {
    const start = UTF8ToString(prefix);
    window.addEventListener(
        'storage', function(event) {
            if (!event.key || event.key.startsWith(start))
                _kalvera_store_changed();
        });
});

// Calls kalvera_store_locked once the lock named `name` is held, or at once where the page
// cannot ask for it (no Web Locks API, or a request refused outright). A tab waits for as
// long as another holds the lock: a save without it could write over the other's entry, and
// the browser lets the lock go when its tab closes or crashes. An error of the task itself is
// not run again: it stays uncaught.
EM_JS(void, kalvera_store_lock, (const char* name, int hold), {
    const locks = navigator.locks;
    if (!locks) {
        _kalvera_store_locked();
        return;
    }
    // Calls `done` `ms` from now, by a worker's timer where the page can start one: a hidden
    // tab's own timers wait for a whole second in Firefox. Its own timer still ends the wait
    // should the worker fail.
    const later = function(ms, done) {
        let called = false;
        const once = function() {
            if (!called) {
                called = true;
                done();
            }
        };
        setTimeout(once, ms);
        try {
            const source = 'onmessage = function(e) { ' +
                           'setTimeout(function() { postMessage(0); }, e.data); };';
            const url = URL.createObjectURL(new Blob([source]));
            const worker = new Worker(url);
            worker.onmessage = worker.onerror = function() {
                worker.terminate();
                URL.revokeObjectURL(url);
                once();
            };
            worker.postMessage(ms);
        } catch (e) {
            // No worker: the page's own timer ends the wait.
        }
    };
    let ran = false;
    const task = function() {
        ran = true;
        _kalvera_store_locked();
        // Held on past the write: each process keeps its own copy of localStorage, which hears
        // of another tab's writes only some time after them (in Chromium the grant of the lock
        // can come first; Firefox hands a task's writes on only once the task ends).
        return new Promise(function(resolve) { later(hold, resolve); });
    };
    locks.request(UTF8ToString(name), task).catch(function(error) {
        if (ran)
            throw error;
        task();
    });
});

namespace kalvera {
namespace {

// The tasks waiting for the lock, in the order they asked for it: granted in that order.
std::deque<std::function<void()>> waiting;

// How long a save keeps the lock after its write, for the other tabs' copies of the storage to
// take it in before one of them reads the table.
constexpr std::chrono::milliseconds LockHold{50};

} // namespace

KeyValue::Found LocalStorage::Get(const std::string& key, std::string& value, std::size_t limit) {
    char* buffer = nullptr;
    const int length = kalvera_storage_get(key.c_str(), &buffer, static_cast<int>(limit));
    if (length == -2)
        return Found::TooLong;
    if (length < 0)
        return Found::Missing;
    value.assign(buffer, static_cast<std::size_t>(length));
    std::free(buffer);
    return Found::Value;
}

bool LocalStorage::Set(const std::string& key, const std::string& value) {
    if (kalvera_storage_set(key.c_str(), value.c_str()) == 0)
        return false;
    // Asked once the scores are worth keeping, not at a first visit that may stay the last.
    if (!keepAsked) {
        keepAsked = true;
        kalvera_storage_keep();
    }
    return true;
}

bool LocalStorage::Copy(const std::string& from, const std::string& to) {
    return kalvera_storage_copy(from.c_str(), to.c_str()) != 0;
}

AsideSlot LocalStorage::Look(const std::string& aside, const std::string& key) {
    constexpr AsideSlot Slots[] = {AsideSlot::Free, AsideSlot::Same, AsideSlot::Taken,
                                   AsideSlot::Failed};
    return Slots[kalvera_storage_look(aside.c_str(), key.c_str())];
}

bool LocalStorage::Remove(const std::string& key) {
    return kalvera_storage_remove(key.c_str()) != 0;
}

void WatchStorage() {
    kalvera_storage_watch(HighScorePrefix);
}

void UnderStoreLock(std::function<void()> task) {
    waiting.push_back(std::move(task));
    kalvera_store_lock(HighScorePrefix, static_cast<int>(LockHold.count()));
}

} // namespace kalvera

extern "C" EMSCRIPTEN_KEEPALIVE void kalvera_store_locked() {
    const std::function<void()> task = std::move(kalvera::waiting.front());
    kalvera::waiting.pop_front();
    task();
}
