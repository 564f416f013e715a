// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SqliteStore.h"

#include "HighScoreDatabase.h"
#include "IniScores.h"
#include "LocalFiles.h"

#include <algorithm>
#include <string>
#include <utility>

namespace kalvera {
namespace {

constexpr const char* DatabaseName = "/highscores.sqlite";
constexpr const char* IniName = "/highscores.ini";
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

std::string Name(std::size_t index) {
    return "hs" + std::to_string(index);
}

// Moves a damaged database, and a journal left with it, out of the way of a fresh one under the
// first free name, keeping their bytes and every older damaged copy; whatever stands at a name
// (a file, a folder, a pipe, a link) is left alone.
bool MoveAside(const std::string& path) {
    for (int n = 1; n <= AsideCopies; ++n) {
        const std::string aside = NumberedName(path + AsideSuffix, n);
        if (KindAt(aside + JournalSuffix) != PathKind::Missing) {
            continue;
        }
        const MoveResult moved = MoveToFreeName(path, aside);
        if (moved == MoveResult::Failed) {
            return false;
        }
        if (moved == MoveResult::Taken) {
            continue;
        }
        if (KindAt(path + JournalSuffix) == PathKind::File) {
            MoveToFreeName(path + JournalSuffix, aside + JournalSuffix);
        }
        return true;
    }
    return false;
}

} // namespace

SqliteStore::SqliteStore(std::string folder)
    : folder(std::move(folder)), path(this->folder.empty() ? "" : this->folder + DatabaseName) {}

SqliteStore::~SqliteStore() {
    EndSave(false);
}

// SQLite refuses a path with a link anywhere in it; the links above the data folder are the
// player's own arrangement (a home on another disk, /home itself a link) and are resolved first.
bool SqliteStore::Resolve() {
    real = path.empty() ? "" : RealFolder(folder);
    file = real.empty() ? "" : real + DatabaseName;
    return !real.empty();
}

std::optional<StoredValues> SqliteStore::Read() {
    if (!Resolve() || !SideFilesSafe(file)) {
        return std::nullopt;
    }
    switch (KindAt(file)) {
    case PathKind::Missing:
        return MoveOver();
    case PathKind::File:
        if (sqlite3* read = OpenDatabase(file, false)) {
            StoredValues values;
            const bool ok = ReadValues(read, values);
            CloseDatabase(read);
            if (ok) {
                return values;
            }
        }
        return std::nullopt;
    default:
        return std::nullopt;
    }
}

// The first start after an upgrade: the table of highscores.ini goes into a new database, once.
// The INI file stays as it was. The values are loaded even when they cannot be stored.
std::optional<StoredValues> SqliteStore::MoveOver() {
    const std::string ini = real + IniName;
    std::string text;
    if (KindAt(ini) != PathKind::File || !ReadSmallFile(ini, IniSizeLimit, text)) {
        return std::nullopt;
    }
    const StoredValues found = ParseIniScores(text);
    if (StartSave()) {
        // Another copy of the game may have made the database first; its table stands.
        StoredValues there;
        if (ReadValuesIn(db, there) &&
            std::any_of(there.begin(), there.end(), [](const auto& value) { return value; })) {
            EndSave(false);
            return there;
        }
        bool written = true;
        for (std::size_t i = 0; written && i < found.size(); ++i) {
            if (found[i]) {
                written = WriteValue(db, Name(i).c_str(), *found[i]);
            }
        }
        EndSave(written);
    }
    return found;
}

bool SqliteStore::Update(const Change& change) {
    saved = false;
    StoredValues values;
    if (!StartSave() || !ReadValuesIn(db, values)) {
        EndSave(false);
        change(std::nullopt);
        return false;
    }
    const std::optional<EntryValues> entries = change(values);
    bool written = entries.has_value();
    for (std::size_t i = LoadStop(values); written && i < HighScoreCount; ++i) {
        if (values[i]) {
            written = KeepAside(db, Name(i));
        }
    }
    for (std::size_t i = 0; written && i < HighScoreCount; ++i) {
        written = WriteEntry(i, (*entries)[i]);
    }
    EndSave(written);
    return saved;
}

bool SqliteStore::WriteEntry(std::size_t index, const HighScoreBytes& bytes) {
    StoredValue value;
    value.bytes.assign(bytes.begin(), bytes.end());
    return db != nullptr && WriteValue(db, Name(index).c_str(), value);
}

bool SqliteStore::StartSave() {
    EndSave(false);
    if (path.empty() || !MakePrivateFolders(folder) || !Resolve() || !SideFilesSafe(file)) {
        return false;
    }
    return Begin() == BeginResult::Begun;
}

// Commits the save under way, or rolls it back; the last whole table stays on failure.
void SqliteStore::EndSave(bool commit) {
    if (db == nullptr) {
        return;
    }
    if (commit) {
        saved = CommitSave(db);
    } else {
        RollbackSave(db);
    }
    CloseDatabase(db);
    db = nullptr;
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

} // namespace kalvera
