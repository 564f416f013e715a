// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/DataFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace kalvera {
namespace {

// Sets or unsets an environment variable for one scope.
class Environment {
public:
    // The old value is saved before the variable is changed, so the destructor can put it back.
    Environment(const char* name, const std::optional<std::string>& value) : name(name) {
        if (const char* old = std::getenv(name)) {
            saved = old;
        }
        // An empty optional unsets the variable; an empty string sets it to "".
        value ? setenv(name, value->c_str(), 1) : unsetenv(name);
    }
    // If the variable had no value before, it is unset again rather than left set to anything.
    ~Environment() { saved ? setenv(name, saved->c_str(), 1) : unsetenv(name); }
    // Copying is deleted, so the restore runs only once.
    Environment(const Environment&) = delete;
    Environment& operator=(const Environment&) = delete;

private:
    const char* name;
    std::optional<std::string> saved;
};

std::string PasswordHome() {
    // The current user's home from the password database, or an empty string when the user has no
    // entry.
    const passwd* entry = getpwuid(getuid());
    return entry != nullptr ? entry->pw_dir : "";
}

struct FolderCase {
    const char* name;
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string expected; // "<pw>" stands for the password database's home
};

// XDG_DATA_HOME is used only when it is set, non-empty and absolute; otherwise HOME/.local/share
// is used. HOME in turn is used only when it is set, non-empty and absolute; otherwise the
// password database's home is used.
const FolderCase FolderCases[] = {
    {"DataHome", "/x/data", "/h", "/x/data/Ulmstead/Kalvera"},
    {"DataHomeUnset", std::nullopt, "/h", "/h/.local/share/Ulmstead/Kalvera"},
    {"DataHomeEmpty", "", "/h", "/h/.local/share/Ulmstead/Kalvera"},
    {"DataHomeRelative", "relative/path", "/h", "/h/.local/share/Ulmstead/Kalvera"},
    {"HomeUnset", std::nullopt, std::nullopt, "<pw>/.local/share/Ulmstead/Kalvera"},
    {"HomeEmpty", "relative", "", "<pw>/.local/share/Ulmstead/Kalvera"},
    {"HomeRelative", std::nullopt, "h", "<pw>/.local/share/Ulmstead/Kalvera"},
};

class DataFolderOf : public testing::TestWithParam<FolderCase> {};

TEST_P(DataFolderOf, IsAlwaysAbsolute) {
    // Both variables are set for the test's scope and restored in reverse order when it ends.
    const Environment dataHome("XDG_DATA_HOME", GetParam().dataHome);
    const Environment home("HOME", GetParam().home);
    std::string expected = GetParam().expected;
    // The four-character "<pw>" prefix is replaced by the password database's home.
    if (expected.rfind("<pw>", 0) == 0) {
        // A missing password entry fails the test rather than letting a relative path pass as
        // expected.
        ASSERT_FALSE(PasswordHome().empty());
        expected.replace(0, 4, PasswordHome());
    }
    EXPECT_EQ(DataFolder(), expected);
}

INSTANTIATE_TEST_SUITE_P(DataFolder, DataFolderOf, testing::ValuesIn(FolderCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace kalvera
