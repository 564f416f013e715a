// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "HighScoreStore.h"

#include <optional>
#include <string>

#include <windows.h>

namespace kalvera {

// The registry writes one value at a time. Its transactions (RegCreateKeyTransacted over the
// Kernel Transaction Manager) are deprecated, and Wine has them only as stubs that fail, so
// they could not be tested; instead a save writes its whole new table to the sibling key
// `keyPath`.pending first, as "hs0" .. "hs9" and then a mark, before it overwrites a single
// value of the table. A save cut short after the
// mark is finished from the copy by the next load or save; one cut short before it has not
// touched the table, and its copy is dropped.
inline constexpr const char* PendingSuffix = ".pending";

// The value written after the copy's ten: without it, the copy was cut short.
inline constexpr const char* PendingMark = "whole";

// Writes the mark into the open copy, once its ten values are in.
bool MarkWhole(HKEY pending);

// Whether there is a copy at `path`, whole or not.
bool PendingTableThere(const std::string& path);

// The entries of the copy at `path` when it is marked and each of its ten values is a whole
// entry; none when it is missing or cut short.
std::optional<EntryValues> ReadPendingTable(const std::string& path);

// Removes the copy at `path`, its mark first, so that a removal cut short leaves a copy that is
// no longer whole. True when it is gone.
bool RemovePendingTable(const std::string& path);

} // namespace kalvera
