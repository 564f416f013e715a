// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace kalvera {
namespace {

// A relative path would put the table wherever the game happens to be started from.
bool IsAbsolute(const char* path) {
    // A null, empty or relative path fails, so an unset or empty variable counts as absent.
    return path != nullptr && path[0] == '/';
}

std::string Home() {
    const char* home = std::getenv("HOME");
    if (IsAbsolute(home)) {
        return home;
    }
    // sysconf gives -1 when it has no limit to report, hence the fallback buffer size.
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // Success with a null result means the user has no entry; both cases end in the empty string.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && IsAbsolute(found->pw_dir)) {
        return found->pw_dir;
    }
    return {};
}

} // namespace

std::string DataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    std::string base;
    if (IsAbsolute(dataHome)) {
        base = dataHome;
    } else {
        const std::string home = Home();
        if (home.empty()) {
            // With no home, the empty result reaches the caller instead of a path under the root.
            return {};
        }
        base = home + "/.local/share";
    }
    return base + "/Ulmstead/Kalvera";
}

} // namespace kalvera
