// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace kalvera {

// What stands at a path, looked at without following a symbolic link there.
enum class PathKind { Missing, File, Folder, Other, Unknown };
PathKind KindAt(const std::string& path);

// Reads a regular file of at most `limit` bytes into `contents`. Fails on anything else at the
// path (a link, a pipe, a device, a folder), without waiting on it, and on a longer file.
bool ReadSmallFile(const std::string& path, std::size_t limit, std::string& contents);

// The path of the folder at `folder` with every link above it resolved; empty when there is no
// folder of its own there (a link at `folder` itself is not followed).
std::string RealFolder(const std::string& folder);

// Renames `from` to `to` only where nothing stands at `to` yet: Taken when something does.
enum class MoveResult { Moved, Taken, Failed };
MoveResult MoveToFreeName(const std::string& from, const std::string& to);

// Makes `folder` and its missing parents, each new one private (0700). True when `folder` is then
// a folder of its own: a symbolic link at its path is not followed.
bool MakePrivateFolders(const std::string& folder);

} // namespace kalvera
