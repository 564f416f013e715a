// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AnsiText.h"

#include <windows.h>

namespace kalvera {

namespace {

std::wstring Decode(UINT codePage, std::string_view bytes) {
    // Empty input returns at once, skipping the conversion calls, which fail on a zero length.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    // The first call, given no buffer, returns the length needed; the second fills a string of
    // exactly that size.
    const int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring text(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, text.data(), length);
    return text;
}

std::string Encode(UINT codePage, std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length =
        WideCharToMultiByte(codePage, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(codePage, 0, text.data(), size, bytes.data(), length, nullptr, nullptr);
    return bytes;
}

} // namespace

std::string ToAnsi(std::wstring_view text, std::size_t maxBytes) {
    std::string bytes = Encode(CP_ACP, text);
    // Drop whole characters from the end until it fits; a surrogate pair goes as one.
    while (bytes.size() > maxBytes) {
        std::size_t drop = 1;
        // A low surrogate after a high one is a single character; dropping only its low half would
        // leave a lone surrogate to encode.
        if (text.size() >= 2 && IS_LOW_SURROGATE(text.back()) &&
            IS_HIGH_SURROGATE(text[text.size() - 2]))
            drop = 2;
        text.remove_suffix(drop);
        bytes = Encode(CP_ACP, text);
    }
    return bytes;
}

std::wstring FromAnsi(std::string_view bytes) {
    return Decode(CP_ACP, bytes);
}

std::wstring Widen(std::string_view utf8) {
    return Decode(CP_UTF8, utf8);
}

std::string ToUtf8(std::wstring_view text) {
    return Encode(CP_UTF8, text);
}

} // namespace kalvera
