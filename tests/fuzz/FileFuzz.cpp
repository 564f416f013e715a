// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The high-score store over any file at its place: KALVERA_FUZZ_FILE names which,
// highscores.sqlite (the database) or highscores.ini (the old table, moved over when there is no
// database). Loading neither crashes nor changes the file, a second load gives the same table,
// and a save of it either stores it whole or leaves the folder as it was.
#include "scores/HighScoreTable.h"
#include "scores/SqliteStore.h"
#include "tests/scores/Entries.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace kalvera {
namespace {

std::filesystem::path Root;
int Folders = 0;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

HighScoreTable Load(const std::string& folder) {
    HighScoreTable table = test::MakeTable("old", 1000);
    SqliteStore store(folder);
    LoadHighScores(table, store);
    return table;
}

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

} // namespace
} // namespace kalvera

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp ? tmp : "/tmp") + "/kalvera-fuzz-file.XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        return 1;
    }
    kalvera::Root = pattern;
    std::atexit([] { std::filesystem::remove_all(kalvera::Root); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kalvera;
    const std::string contents(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path folder = Root / std::to_string(++Folders);
    std::filesystem::create_directory(folder);
    const std::filesystem::path file = folder / KALVERA_FUZZ_FILE;
    {
        std::ofstream out(file, std::ios::binary);
        out.write(contents.data(), static_cast<std::streamsize>(contents.size()));
        Check(out.good());
    }

    const HighScoreTable loaded = Load(folder);
    Check(ReadAll(file) == contents);
    // From the database the first load made, for an INI file.
    Check(Load(folder) == loaded);

    const std::string before = ReadAll(folder / "highscores.sqlite");
    SqliteStore store(folder);
    SaveHighScores(loaded, store);
    if (store.Saved()) {
        Check(Load(folder) == loaded);
    } else {
        Check(ReadAll(folder / "highscores.sqlite") == before);
    }
    std::filesystem::remove_all(folder);
    return 0;
}
