// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LocalFiles.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kalvera {

// Uses lstat, so a symbolic link at `path` reads as Other, never as what it points to. Only ENOENT
// counts as Missing; any other failure, such as a parent that cannot be searched, gives Unknown,
// so a caller cannot take an unreadable path for a free one.
PathKind KindAt(const std::string& path) {
    struct stat info {};
    if (lstat(path.c_str(), &info) != 0) {
        return errno == ENOENT ? PathKind::Missing : PathKind::Unknown;
    }
    if (S_ISREG(info.st_mode)) {
        return PathKind::File;
    }
    return S_ISDIR(info.st_mode) ? PathKind::Folder : PathKind::Other;
}

// The kind is checked first so that a link at `folder` itself gives empty; realpath then resolves
// only the links above it.
std::string RealFolder(const std::string& folder) {
    char real[PATH_MAX];
    if (KindAt(folder) != PathKind::Folder || realpath(folder.c_str(), real) == nullptr) {
        return {};
    }
    return real;
}

bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& contents) {
    // O_NONBLOCK: a pipe or device that slipped in after a check must not hold the game up.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat info {};
    // A file already longer than `limit` is refused here from its size, before a byte is read.
    bool ok = fstat(fd, &info) == 0 && S_ISREG(info.st_mode) &&
              static_cast<std::size_t>(info.st_size) <= limit;
    contents.clear();
    char buffer[4096];
    while (ok) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        // Zero from read is the end of the file and the only way to succeed; a negative answer,
        // such as EAGAIN from the non-blocking descriptor, fails the read.
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        contents.append(buffer, static_cast<std::size_t>(got));
        ok = contents.size() <= limit; // the file may grow while it is read
    }
    close(fd);
    return ok;
}

MoveResult MoveToFreeName(const std::string& from, const std::string& to) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) {
        return MoveResult::Moved;
    }
    if (errno == EEXIST) {
        return MoveResult::Taken;
    }
    // EINVAL or ENOSYS means the flag or the call is not supported here, so the code falls back;
    // any other error is a real failure.
    if (errno != EINVAL && errno != ENOSYS) {
        return MoveResult::Failed;
    }
    // A file system without the atomic rename: looked at first, then renamed.
    if (KindAt(to) != PathKind::Missing) {
        return MoveResult::Taken;
    }
    return std::rename(from.c_str(), to.c_str()) == 0 ? MoveResult::Moved : MoveResult::Failed;
}

bool MakePrivateFolders(const std::string& folder) {
    if (folder.empty() || folder.front() != '/') {
        return false;
    }
    // Each pass makes one more prefix: for "/a/b" it tries "/a", then "/a/b" when `end` is npos
    // and substr takes the whole string. EEXIST is accepted, so folders that already exist keep
    // their own mode.
    for (std::size_t end = folder.find('/', 1);; end = folder.find('/', end + 1)) {
        const std::string part = folder.substr(0, end);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            return false;
        }
        if (end == std::string::npos) {
            break;
        }
    }
    // EEXIST is also what mkdir answers for a file or a link at the path, so the result is checked
    // here.
    return KindAt(folder) == PathKind::Folder;
}

} // namespace kalvera
