// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kalvera {

// `text` as a JSON string literal. Bytes from 0x80 on pass through as they are: the page
// decodes the whole text as UTF-8, so a stored name of other bytes shows replacement marks.
std::string JsonString(std::string_view text);

} // namespace kalvera
