// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "scores/HighScoreTable.h"
#include "scores/SqliteStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

namespace kalvera::test {

// A scratch folder of the test's own, removed with everything in it afterwards.
class ScratchFolder {
public:
    ScratchFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kalvera-store.XXXXXX").string();
        root = mkdtemp(pattern.data()) ? pattern : "";
    }
    ~ScratchFolder() {
        std::error_code ignored;
        // Folders a test made read-only are opened up again first.
        for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
            }
        }
        std::filesystem::permissions(root, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(root, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    std::string Path(const std::string& name = "") const { return root + "/" + name; }

    // Every entry in the folder, links not followed: kind, permissions, and a file's bytes; the
    // contents of the folder `except` left out.
    std::string Contents(const std::string& except = "") const {
        std::vector<std::string> lines;
        std::error_code ignored;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ignored);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
            if (!except.empty() && it->path().string().rfind(except + "/", 0) == 0) {
                continue;
            }
            const auto status = it->symlink_status(ignored);
            std::ostringstream line;
            line << it->path().string() << " " << static_cast<int>(status.type()) << " "
                 << static_cast<int>(status.permissions());
            if (status.type() == std::filesystem::file_type::symlink) {
                line << " -> " << std::filesystem::read_symlink(it->path(), ignored).string();
            } else if (status.type() == std::filesystem::file_type::regular) {
                line << "\n" << ReadFile(it->path().string());
            }
            lines.push_back(line.str());
        }
        std::sort(lines.begin(), lines.end());
        std::string all;
        for (const std::string& line : lines) {
            all += line + "\n";
        }
        return all;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        ASSERT_TRUE(file.good()) << path;
    }

private:
    std::string root;
};

// The database store's place for one test: highscores.sqlite in a data folder of its own, set up
// and looked at with SQLite and the file system, never through the store under test.
class FilePlace {
public:
    // The data folder `under` the scratch folder.
    explicit FilePlace(const std::string& under = "data") : folder(scratch.Path(under)) {
        std::filesystem::create_directories(folder);
    }

    std::unique_ptr<HighScoreStore> Store() const { return std::make_unique<SqliteStore>(folder); }
    std::string Where() const { return folder; }
    std::string File() const { return folder + "/highscores.sqlite"; }
    const ScratchFolder& Scratch() const { return scratch; }

    // The table, with a row of another name in it.
    void CreateKey() const {
        Exec("CREATE TABLE IF NOT EXISTS HighScore (name TEXT PRIMARY KEY NOT NULL, value);"
             "INSERT OR REPLACE INTO HighScore VALUES ('note', 'not a high score')");
    }
    void SetValue(std::size_t i, ValueType type, const std::vector<uint8_t>& bytes) const {
        CreateKey();
        Database db(File());
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db.get(), "INSERT OR REPLACE INTO HighScore VALUES (?1, ?2)", -1,
                           &insert, nullptr);
        sqlite3_bind_text(insert, 1, Name(i).c_str(), -1, SQLITE_TRANSIENT);
        switch (type) {
        case ValueType::Binary:
            sqlite3_bind_blob(insert, 2,
                              bytes.empty() ? "" : static_cast<const void*>(bytes.data()),
                              static_cast<int>(bytes.size()), SQLITE_TRANSIENT);
            break;
        case ValueType::Dword:
            sqlite3_bind_int(insert, 2, 1234);
            break;
        case ValueType::Other:
            sqlite3_bind_null(insert, 2);
            break;
        default:
            sqlite3_bind_text(insert, 2, "some text", -1, SQLITE_STATIC);
            break;
        }
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE) << sqlite3_errmsg(db.get());
        sqlite3_finalize(insert);
    }
    // All ten values as whole binary ones, in one transaction.
    void StoreTable(const HighScoreTable& table) const {
        CreateKey();
        std::string sql = "BEGIN;";
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            sql += "INSERT OR REPLACE INTO HighScore VALUES ('" + Name(i) + "', x'";
            for (const uint8_t byte : EntryToBytes(table.Entries[i])) {
                constexpr char Hex[] = "0123456789abcdef";
                sql += {Hex[byte >> 4], Hex[byte & 15]};
            }
            sql += "');";
        }
        Exec(sql + "COMMIT");
    }
    void RemoveValue(std::size_t i) const {
        Exec("DELETE FROM HighScore WHERE name = '" + Name(i) + "'");
    }
    void Exec(const std::string& sql) const {
        Database db(File());
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db.get(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
    }

    std::string Raw() const { return ScratchFolder::ReadFile(File()); }
    void WriteRaw(const std::string& bytes) const { ScratchFolder::WriteFile(File(), bytes); }
    // The store's folder would have to replace a regular file, which no one can do, root neither.
    void PutFolderUnderFile() {
        ScratchFolder::WriteFile(scratch.Path("blocker"), "a file, not a folder");
        folder = scratch.Path("blocker/Kalvera");
    }
    // A folder where the database should be.
    void PutFolderAtPath() const { std::filesystem::create_directories(File()); }

    // Everything in the test's scratch folder: names, and each file's bytes.
    std::string Contents() const { return scratch.Contents(); }
    // Each of the ten values: its bytes when it is a BLOB, nothing otherwise.
    std::array<std::optional<std::vector<uint8_t>>, HighScoreCount> Values() const {
        std::array<std::optional<std::vector<uint8_t>>, HighScoreCount> values;
        Database db(File(), SQLITE_OPEN_READONLY);
        sqlite3_stmt* select = nullptr;
        sqlite3_prepare_v2(db.get(), "SELECT value FROM HighScore WHERE name = ?1", -1, &select,
                           nullptr);
        for (std::size_t i = 0; select != nullptr && i < HighScoreCount; ++i) {
            sqlite3_reset(select);
            sqlite3_bind_text(select, 1, Name(i).c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW &&
                sqlite3_column_type(select, 0) == SQLITE_BLOB) {
                const auto* bytes = static_cast<const uint8_t*>(sqlite3_column_blob(select, 0));
                values[i] = std::vector<uint8_t>(bytes, bytes + sqlite3_column_bytes(select, 0));
            }
        }
        sqlite3_finalize(select);
        return values;
    }

    // Value i of the table, or of the table its values are kept aside in, as SQLite's type and
    // the bytes in hex; nothing when there is no such row.
    std::optional<std::string> ValueAt(std::size_t i, bool aside) const {
        Database db(File(), SQLITE_OPEN_READONLY);
        const std::string sql = std::string("SELECT typeof(value) || ' ' || hex(value) FROM ") +
                                (aside ? "\"HighScore.damaged\"" : "HighScore") +
                                " WHERE name = ?1";
        sqlite3_stmt* select = nullptr;
        std::optional<std::string> value;
        if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &select, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(select, 1, Name(i).c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(select) == SQLITE_ROW) {
                value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
            }
        }
        sqlite3_finalize(select);
        return value;
    }

    // A connection of the test's own, closed at the end of its scope.
    class Database {
    public:
        explicit Database(const std::string& path,
                          int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
            sqlite3_open_v2(path.c_str(), &db, flags, nullptr);
        }
        ~Database() { sqlite3_close_v2(db); }
        Database(const Database&) = delete;
        Database& operator=(const Database&) = delete;
        sqlite3* get() const { return db; }

    private:
        sqlite3* db = nullptr;
    };

private:
    static std::string Name(std::size_t i) { return "hs" + std::to_string(i); }

    ScratchFolder scratch;
    std::string folder;
};

} // namespace kalvera::test
