// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvera {

// The high-score table keeps names as bytes of the system's ANSI code page; the windows work
// in UTF-16.

// `text` in the ANSI code page, cut to at most `maxBytes` bytes at a character's end, so a
// double-byte character is never split. Characters the code page lacks become its default.
std::string ToAnsi(std::wstring_view text, std::size_t maxBytes);
// Stored bytes back as text.
std::wstring FromAnsi(std::string_view bytes);
// The program's own texts, and what the settings' edit boxes hold, in UTF-8.
std::wstring Widen(std::string_view utf8);
std::string ToUtf8(std::wstring_view text);

} // namespace kalvera
