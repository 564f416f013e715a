// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"
#include "StoredValue.h"

#include <string>

struct sqlite3;

namespace kalvera {

// The SQLite side of the store: the table HighScore (name, value) in one database file.

// Opens the database at `path`, creating it when `create`, without following a symbolic link at
// the path; null on failure. Every wait for another connection's lock ends after LockWait.
sqlite3* OpenDatabase(const std::string& path, bool create);
void CloseDatabase(sqlite3* db);

// Reads "hs0" .. "hs9" in one read transaction. False when there is no table to read, the file
// is no database or it is locked; a value that fails to read is unreadable.
bool ReadValues(sqlite3* db, StoredValues& values);
// The same within the transaction already open.
bool ReadValuesIn(sqlite3* db, StoredValues& values);

enum class BeginResult { Begun, Failed, Damaged };
// Starts the write transaction of a save, holding the write lock from the start, on a database
// that passes its integrity check; Damaged when the file is not a sound database.
BeginResult BeginSave(sqlite3* db);
bool WriteValue(sqlite3* db, const char* name, const StoredValue& value);
// Copies the row of value `name`, as it is stored, into the table HighScore.damaged under the
// first of name, name-2, ... that is free; a copy already there under one of them is enough.
bool KeepAside(sqlite3* db, const std::string& name);
// Commits the transaction; on failure it is rolled back and what was stored stays.
bool CommitSave(sqlite3* db);
void RollbackSave(sqlite3* db);

} // namespace kalvera
