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
// A save is one transaction. Links in the folders above the data folder are followed; the data
// folder itself and the store's own files are never opened through a link, and nothing but a
// regular file at the database's path is ever opened,
// and every wait on another copy of the game is bounded. When the database does not exist yet,
// the values of highscores.ini beside it, where earlier versions kept the table, are moved over.
class SqliteStore final : public HighScoreStore {
public:
    explicit SqliteStore(std::string folder);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    const std::string& FilePath() const { return path; }
    // Whether the last save reached the database whole.
    bool Saved() const { return saved; }

    bool OpenForReading() override;
    bool OpenForWriting() override;
    bool QueryValue(const char* name, ValueType& type, std::uint32_t& size) override;
    bool ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) override;
    bool WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) override;
    void Close() override;
    void Abandon() override;

private:
    bool Resolve();
    const StoredValue* Find(const char* name) const;
    bool MoveOver(StoredValues& values);
    BeginResult Begin();
    BeginResult BeginOn(bool create);

    std::string folder;
    std::string path;
    std::string real;    // the folder with the links above it resolved, at the last opening
    std::string file;    // the database in it
    StoredValues values; // what the last OpenForReading found
    bool reading = false;
    sqlite3* db = nullptr; // open, in a write transaction, between OpenForWriting and Close
    bool saved = false;
};

} // namespace kalvera
