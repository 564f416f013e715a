// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Base64.h"

#include <array>

namespace kalvera {
namespace {

// A character's position in this string is its six-bit value.
constexpr std::string_view Alphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Each character's six bits, or -1 for a character outside the alphabet.
constexpr std::array<int8_t, 256> MakeSextets() {
    std::array<int8_t, 256> sextets{};
    // Every byte starts at -1, so anything outside the alphabet, '=' included, is rejected by the
    // decoder.
    sextets.fill(-1);
    for (std::size_t i = 0; i < Alphabet.size(); ++i) {
        sextets[static_cast<uint8_t>(Alphabet[i])] = static_cast<int8_t>(i);
    }
    return sextets;
}
constexpr std::array<int8_t, 256> Sextets = MakeSextets();

} // namespace

std::string Base64Encode(const std::uint8_t* bytes, std::size_t size) {
    std::string text;
    // Four characters per started group of three bytes: 4 bytes reserve 8 characters.
    text.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        const std::size_t count = size - i < 3 ? size - i : 3;
        uint32_t group = static_cast<uint32_t>(bytes[i]) << 16;
        if (count > 1)
            group |= static_cast<uint32_t>(bytes[i + 1]) << 8;
        if (count > 2)
            group |= bytes[i + 2];
        for (std::size_t k = 0; k < 4; ++k) {
            // A group of count bytes gives count + 1 characters; one byte gives two characters and
            // "==".
            text += k <= count ? Alphabet[(group >> (18 - 6 * k)) & 63] : '=';
        }
    }
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    // Also lets the empty string through, which decodes to no bytes.
    if (text.size() % 4 != 0)
        return std::nullopt;
    std::size_t padding = 0;
    // At most two '=' count as padding; a third makes the loop below meet '=' and fail.
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        const int8_t sextet = Sextets[static_cast<uint8_t>(text[i])];
        if (sextet < 0)
            return std::nullopt;
        group = (group << 6) | static_cast<uint32_t>(sextet);
        // Every fourth character completes 24 bits, which become three bytes, high byte first.
        if (i % 4 == 3) {
            bytes.push_back(static_cast<uint8_t>(group >> 16));
            bytes.push_back(static_cast<uint8_t>(group >> 8));
            bytes.push_back(static_cast<uint8_t>(group));
            group = 0;
        }
    }
    if (padding == 0)
        return bytes;
    // The last group: 2 characters (12 bits) give one byte, 3 (18 bits) give two.
    const uint32_t unusedMask = padding == 2 ? 0x0F : 0x03;
    if ((group & unusedMask) != 0)
        return std::nullopt;
    if (padding == 2) {
        bytes.push_back(static_cast<uint8_t>(group >> 4));
    } else {
        // 18 bits: the first byte sits at bits 10 .. 17, the second at 2 .. 9.
        bytes.push_back(static_cast<uint8_t>(group >> 10));
        bytes.push_back(static_cast<uint8_t>(group >> 2));
    }
    return bytes;
}

} // namespace kalvera
