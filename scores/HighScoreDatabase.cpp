// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HighScoreDatabase.h"

#include <sqlite3.h>

#include <string>

namespace kalvera {
namespace {

bool Exec(sqlite3* db, const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Finalizes its statement on every path.
class Statement {
public:
    Statement(sqlite3* db, const char* sql) {
        sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    }
    ~Statement() { sqlite3_finalize(statement); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    sqlite3_stmt* get() const { return statement; }

private:
    sqlite3_stmt* statement = nullptr;
};

StoredValue ColumnValue(sqlite3_stmt* statement) {
    const auto* bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(statement, 0));
    const int size = sqlite3_column_bytes(statement, 0);
    StoredValue value;
    switch (sqlite3_column_type(statement, 0)) {
    case SQLITE_BLOB:
        value.type = ValueType::Binary;
        break;
    case SQLITE_TEXT:
        value.type = ValueType::String;
        break;
    case SQLITE_NULL:
        value.type = ValueType::Other;
        break;
    default:
        value.type = ValueType::Dword; // INTEGER or REAL: a number
        break;
    }
    if (bytes != nullptr) {
        value.bytes.assign(bytes, bytes + size);
    }
    return value;
}

bool IsDamage(int primary) {
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

BeginResult Failure(sqlite3* db) {
    return IsDamage(sqlite3_errcode(db) & 0xFF) ? BeginResult::Damaged : BeginResult::Failed;
}

} // namespace

sqlite3* OpenDatabase(const std::string& path, bool create) {
    sqlite3* db = nullptr;
    const int flags =
        SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW | (create ? SQLITE_OPEN_CREATE : 0);
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, static_cast<int>(LockWait.count()));
    // The file may hold anything: no schema code of its own runs with our rights, and damaged
    // pages are caught before they are used.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    Exec(db, "PRAGMA cell_size_check = ON");
    return db;
}

void CloseDatabase(sqlite3* db) {
    sqlite3_close_v2(db);
}

bool ReadValues(sqlite3* db, StoredValues& values) {
    values = {};
    if (!Exec(db, "BEGIN")) {
        return false;
    }
    const bool ok = ReadValuesIn(db, values);
    Exec(db, "ROLLBACK");
    return ok;
}

bool ReadValuesIn(sqlite3* db, StoredValues& values) {
    values = {};
    const Statement select(db, "SELECT value FROM HighScore WHERE name = ?1");
    bool ok = select.get() != nullptr;
    for (std::size_t i = 0; ok && i < values.size(); ++i) {
        const std::string name = "hs" + std::to_string(i);
        sqlite3_reset(select.get());
        sqlite3_bind_text(select.get(), 1, name.c_str(), -1, SQLITE_TRANSIENT);
        const int result = sqlite3_step(select.get());
        if (result == SQLITE_ROW) {
            values[i] = ColumnValue(select.get());
        } else if (result != SQLITE_DONE) {
            StoredValue unreadable;
            unreadable.readable = false;
            values[i] = unreadable;
            break; // the load stops here; what follows is not read
        }
    }
    sqlite3_reset(select.get());
    return ok;
}

BeginResult BeginSave(sqlite3* db) {
    // A rollback journal, deleted at commit, with synchronous EXTRA: the journal and the database
    // are synced before the commit and the folder after the journal is deleted, so a committed
    // table outlives a crash or a power loss, and an uncommitted one is rolled back whole the
    // next time the database is opened. At rest there is the one file, and reading needs no
    // shared memory beside it, as write-ahead logging would.
    if (!Exec(db, "PRAGMA journal_mode = DELETE") || !Exec(db, "PRAGMA synchronous = EXTRA") ||
        !Exec(db, "BEGIN IMMEDIATE")) {
        return Failure(db);
    }
    // The whole check, indexes included: a name index that disagrees with its table would let a
    // save write rows a load cannot find. The table is a few pages; the check takes no time.
    BeginResult result = BeginResult::Begun;
    {
        const Statement check(db, "PRAGMA integrity_check(1)");
        if (check.get() == nullptr || sqlite3_step(check.get()) != SQLITE_ROW) {
            result = Failure(db);
        } else if (std::string(reinterpret_cast<const char*>(
                       sqlite3_column_text(check.get(), 0))) != "ok") {
            result = BeginResult::Damaged;
        }
    }
    if (result == BeginResult::Begun &&
        !Exec(db, "CREATE TABLE IF NOT EXISTS HighScore (name TEXT PRIMARY KEY NOT NULL, value)")) {
        result = Failure(db);
    }
    if (result != BeginResult::Begun) {
        RollbackSave(db);
    }
    return result;
}

bool WriteValue(sqlite3* db, const char* name, const StoredValue& value) {
    const Statement insert(db, "INSERT OR REPLACE INTO HighScore (name, value) VALUES (?1, ?2)");
    if (insert.get() == nullptr) {
        return false;
    }
    sqlite3_bind_text(insert.get(), 1, name, -1, SQLITE_TRANSIENT);
    const int size = static_cast<int>(value.bytes.size());
    // Never a null pointer, which would store NULL in place of an empty value.
    const char* bytes =
        value.bytes.empty() ? "" : reinterpret_cast<const char*>(value.bytes.data());
    if (value.type == ValueType::Binary) {
        sqlite3_bind_blob(insert.get(), 2, bytes, size, SQLITE_TRANSIENT);
    } else {
        sqlite3_bind_text(insert.get(), 2, bytes, size, SQLITE_TRANSIENT);
    }
    return sqlite3_step(insert.get()) == SQLITE_DONE;
}

bool KeepAside(sqlite3* db, const std::string& name) {
    // Quoted: the dot would otherwise name a table of another database.
    if (!Exec(db, "CREATE TABLE IF NOT EXISTS \"HighScore.damaged\" "
                  "(name TEXT PRIMARY KEY NOT NULL, value)")) {
        return false;
    }
    // SQL copies the value with its type and bytes as they are, whatever they are.
    const Statement same(db, "SELECT EXISTS (SELECT 1 FROM \"HighScore.damaged\" AS aside, "
                             "HighScore AS kept WHERE aside.name = ?1 AND kept.name = ?2 AND "
                             "aside.value IS kept.value AND typeof(aside.value) = "
                             "typeof(kept.value))");
    const Statement taken(db, "SELECT EXISTS (SELECT 1 FROM \"HighScore.damaged\" WHERE "
                              "name = ?1 AND ?2 IS NOT NULL)");
    const Statement copy(db, "INSERT INTO \"HighScore.damaged\" (name, value) "
                             "SELECT ?1, value FROM HighScore WHERE name = ?2");
    if (same.get() == nullptr || taken.get() == nullptr || copy.get() == nullptr) {
        return false;
    }
    const auto answer = [&name](const Statement& query, const std::string& aside) {
        sqlite3_reset(query.get());
        sqlite3_bind_text(query.get(), 1, aside.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(query.get(), 2, name.c_str(), -1, SQLITE_TRANSIENT);
        return sqlite3_step(query.get());
    };
    const auto look = [&](const std::string& aside) {
        if (answer(same, aside) != SQLITE_ROW || answer(taken, aside) != SQLITE_ROW) {
            return AsideSlot::Failed;
        }
        if (sqlite3_column_int(same.get(), 0) != 0) {
            return AsideSlot::Same;
        }
        return sqlite3_column_int(taken.get(), 0) != 0 ? AsideSlot::Taken : AsideSlot::Free;
    };
    const auto put = [&](const std::string& aside) { return answer(copy, aside) == SQLITE_DONE; };
    return KeepAsideUnder(name, look, put);
}

bool CommitSave(sqlite3* db) {
    if (Exec(db, "COMMIT")) {
        return true;
    }
    RollbackSave(db);
    return false;
}

void RollbackSave(sqlite3* db) {
    if (sqlite3_get_autocommit(db) == 0) {
        Exec(db, "ROLLBACK");
    }
}

} // namespace kalvera
