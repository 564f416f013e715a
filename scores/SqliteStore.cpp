// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SqliteStore.h"

#include "HighScoreDatabase.h"
#include "IniScores.h"
#include "LocalFiles.h"

#include <cstdio>
#include <string>
#include <utility>

namespace kalvera {
namespace {

constexpr const char* DatabaseName = "/highscores.sqlite";
constexpr const char* IniName = "/highscores.ini";
constexpr const char* DamagedSuffix = ".damaged";
constexpr const char* JournalSuffix = "-journal";
// The files SQLite may open beside the database, by their own paths and following links.
constexpr const char* SideFiles[] = {JournalSuffix, "-wal", "-shm"};

// A link, pipe or folder beside the database could send SQLite's writes elsewhere or block it.
bool SideFilesSafe(const std::string& path) {
    for (const char* suffix : SideFiles) {
        const PathKind kind = KindAt(path + suffix);
        if (kind != PathKind::Missing && kind != PathKind::File) {
            return false;
        }
    }
    return true;
}

int IndexOf(const char* name) {
    const std::string text(name);
    if (text.size() != 3 || text.compare(0, 2, "hs") != 0 || text[2] < '0' || text[2] > '9') {
        return -1;
    }
    return text[2] - '0';
}

// Moves a damaged database, and a journal left with it, out of the way of a fresh one, keeping
// their bytes; an older damaged copy is replaced.
bool MoveAside(const std::string& path) {
    const std::string aside = path + DamagedSuffix;
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        return false;
    }
    if (KindAt(path + JournalSuffix) == PathKind::File) {
        std::rename((path + JournalSuffix).c_str(), (aside + JournalSuffix).c_str());
    }
    return true;
}

} // namespace

SqliteStore::SqliteStore(std::string folder)
    : folder(std::move(folder)), path(this->folder.empty() ? "" : this->folder + DatabaseName) {}

SqliteStore::~SqliteStore() {
    Abandon();
}

// SQLite refuses a path with a link anywhere in it; the links above the data folder are the
// player's own arrangement (a home on another disk, /home itself a link) and are resolved first.
bool SqliteStore::Resolve() {
    real = path.empty() ? "" : RealFolder(folder);
    file = real.empty() ? "" : real + DatabaseName;
    return !real.empty();
}

bool SqliteStore::OpenForReading() {
    Close();
    values = {};
    if (!Resolve() || !SideFilesSafe(file)) {
        return false;
    }
    switch (KindAt(file)) {
    case PathKind::Missing:
        reading = MoveOver(values);
        break;
    case PathKind::File:
        if (sqlite3* read = OpenDatabase(file, false)) {
            reading = ReadValues(read, values);
            CloseDatabase(read);
        }
        break;
    default:
        break;
    }
    return reading;
}

// The first start after an upgrade: the table of highscores.ini goes into a new database, once.
// The INI file stays as it was. The values are loaded even when they cannot be stored.
bool SqliteStore::MoveOver(StoredValues& found) {
    const std::string ini = real + IniName;
    std::string text;
    if (KindAt(ini) != PathKind::File || !ReadSmallFile(ini, IniSizeLimit, text)) {
        return false;
    }
    found = ParseIniScores(text);
    if (OpenForWriting()) {
        bool written = true;
        for (std::size_t i = 0; written && i < found.size(); ++i) {
            if (found[i]) {
                written = WriteValue(db, ("hs" + std::to_string(i)).c_str(), *found[i]);
            }
        }
        if (written) {
            Close();
        } else {
            Abandon();
        }
    }
    return true;
}

bool SqliteStore::OpenForWriting() {
    Close();
    saved = false;
    if (path.empty() || !MakePrivateFolders(folder) || !Resolve() || !SideFilesSafe(file)) {
        return false;
    }
    return Begin() == BeginResult::Begun;
}

BeginResult SqliteStore::Begin() {
    BeginResult begun = BeginResult::Failed;
    const PathKind kind = KindAt(file);
    if (kind == PathKind::File) {
        begun = BeginOn(false);
        if (begun != BeginResult::Damaged) {
            return begun;
        }
        if (!MoveAside(file)) {
            return BeginResult::Failed;
        }
    } else if (kind != PathKind::Missing) {
        return BeginResult::Failed;
    }
    return BeginOn(true);
}

// Opens the database and starts a save; the database stays open only when it has begun.
BeginResult SqliteStore::BeginOn(bool create) {
    db = OpenDatabase(file, create);
    const BeginResult begun = db ? BeginSave(db) : BeginResult::Failed;
    if (begun != BeginResult::Begun) {
        CloseDatabase(db);
        db = nullptr;
    }
    return begun;
}

const StoredValue* SqliteStore::Find(const char* name) const {
    const int index = IndexOf(name);
    if (!reading || index < 0 || !values[static_cast<std::size_t>(index)]) {
        return nullptr;
    }
    return &*values[static_cast<std::size_t>(index)];
}

bool SqliteStore::QueryValue(const char* name, ValueType& type, std::uint32_t& size) {
    const StoredValue* value = Find(name);
    if (value == nullptr) {
        return false;
    }
    type = value->type;
    size = static_cast<std::uint32_t>(value->bytes.size());
    return true;
}

bool SqliteStore::ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) {
    const StoredValue* value = Find(name);
    if (value == nullptr || !value->readable) {
        return false;
    }
    bytes = value->bytes;
    return true;
}

bool SqliteStore::WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) {
    if (db == nullptr) {
        return false;
    }
    StoredValue value;
    value.bytes.assign(bytes, bytes + size);
    return WriteValue(db, name, value);
}

void SqliteStore::Close() {
    reading = false;
    if (db != nullptr) {
        saved = CommitSave(db);
        CloseDatabase(db);
        db = nullptr;
    }
}

void SqliteStore::Abandon() {
    reading = false;
    if (db != nullptr) {
        RollbackSave(db);
        CloseDatabase(db);
        db = nullptr;
    }
}

} // namespace kalvera
