// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kalvera {

// Base64 of RFC 4648 with padding, as the browser's btoa writes it. The standard library has
// none and this layer stands on nothing else, so the few lines are our own.
std::string Base64Encode(const std::uint8_t* bytes, std::size_t size);
// The bytes of `text`, or nothing when it is not what Base64Encode writes: a length that is no
// multiple of 4, a character outside the alphabet, padding anywhere but at the end, or unused
// bits that are not zero.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

} // namespace kalvera
