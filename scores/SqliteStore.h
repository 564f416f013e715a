// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreDatabase.h"
#include "HighScoreStore.h"
#include "StoredValue.h"

#include <string>

namespace kalvera {

// The high-score key as an SQLite database, highscores.sqlite in `folder`: a table HighScore of
// rows (name, value), one per value "hs0" .. "hs9". A BLOB is a binary value; TEXT, INTEGER and
// REAL are text or a number, which end a load; NULL is an empty value of another kind.
//
// A save is one transaction that takes the write lock first, so a save of another copy of the
// game waits for it (a bounded wait) and then reads what it wrote. Values a load does not take
// are copied to the table HighScore.damaged in the same transaction; a database that is not a
// sound one is moved aside whole, to highscores.sqlite.damaged or the first free of .damaged-2,
// .damaged-3, ... Links in the folders above the data folder are followed; the data folder
// itself and the store's own files are never opened through a link, and nothing but a regular
// file at the database's path is ever opened. When the database does not exist yet, the values
// of highscores.ini beside it, where earlier versions kept the table, are moved over.
class SqliteStore : public HighScoreStore {
public:
    explicit SqliteStore(std::string folder);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::string& FilePath() const { return path; }
    // Whether the last save reached the database whole.
    bool Saved() const { return saved; }

    std::optional<StoredValues> Read() override;
    bool Update(const Change& change) override;

protected:
    // Writes entry `index` within the save under way.
    virtual bool WriteEntry(std::size_t index, const HighScoreBytes& bytes);

private:
    bool Resolve();
    bool StartSave();
    void EndSave(bool commit);
    std::optional<StoredValues> MoveOver();
    BeginResult Begin();
    BeginResult BeginOn(bool create);

    std::string folder;
    std::string path;
    std::string real;      // the folder with the links above it resolved, at the last opening
    std::string file;      // the database in it
    sqlite3* db = nullptr; // open, in a write transaction, during a save
    bool saved = false;
};

} // namespace kalvera
