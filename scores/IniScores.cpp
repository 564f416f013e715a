// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Only the part of Qt's INI format the game ever wrote is understood: sections, "key=value"
// lines, "; comments", double quotes and the backslash escapes Qt writes into a byte array.
// A reader of our own, as the game needs no more and links no Qt for it; values of any other
// kind (lists, "@Variant(...)", line continuations) are not decoded and end the load.
#include "IniScores.h"

#include <string>

namespace kalvera {
namespace {

constexpr std::string_view Group = "HighScore";
constexpr std::string_view BinaryStart = "@ByteArray(";

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

int DigitValue(char c, int base) {
    int value = base;
    if (c >= '0' && c <= '9') {
        value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
        value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
        value = c - 'A' + 10;
    }
    return value < base ? value : -1;
}

// The escapes Qt writes for single characters.
constexpr std::pair<char, char> SimpleEscapes[] = {
    {'a', '\a'}, {'b', '\b'}, {'f', '\f'},  {'n', '\n'}, {'r', '\r'},  {'t', '\t'},
    {'v', '\v'}, {'"', '"'},  {'\'', '\''}, {'?', '?'},  {'\\', '\\'},
};

// Reads the number of a "\x..." or "\0..." escape: every following digit of its base.
bool ReadNumber(std::string_view text, std::size_t& i, int base, std::string& out) {
    unsigned value = 0;
    while (i < text.size() && DigitValue(text[i], base) >= 0) {
        value =
            value * static_cast<unsigned>(base) + static_cast<unsigned>(DigitValue(text[i], base));
        if (value > 0xFF) {
            return false; // a character, not a byte
        }
        ++i;
    }
    out += static_cast<char>(value);
    return true;
}

// Unquotes and unescapes a value; false when it is not a single value of bytes.
bool Unescape(std::string_view text, std::string& out) {
    bool quoted = false;
    std::size_t kept = 0; // the length without trailing spaces outside quotes
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i++];
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && c == ';') {
            break; // a comment
        }
        if ((!quoted && c == ',') || byte >= 0x80 || byte < 0x20) {
            return false; // a list, or characters Qt always escapes in bytes
        }
        if (c != '\\') {
            out += c;
        } else if (i == text.size()) {
            return false; // a continued line
        } else if (text[i] == 'x') {
            ++i;
            if (!ReadNumber(text, i, 16, out)) {
                return false;
            }
        } else if (DigitValue(text[i], 8) >= 0) {
            if (!ReadNumber(text, i, 8, out)) {
                return false;
            }
        } else {
            const char escaped = text[i++];
            bool known = false;
            for (const auto& [name, value] : SimpleEscapes) {
                if (name == escaped) {
                    out += value;
                    known = true;
                }
            }
            if (!known) {
                return false;
            }
        }
        if (quoted || c != ' ') {
            kept = out.size();
        }
    }
    out.resize(kept);
    return !quoted;
}

StoredValue ValueOf(std::string_view text) {
    std::string value;
    if (Unescape(text, value) && value.size() > BinaryStart.size() &&
        value.compare(0, BinaryStart.size(), BinaryStart) == 0 && value.back() == ')') {
        const std::string_view bytes = std::string_view(value).substr(
            BinaryStart.size(), value.size() - BinaryStart.size() - 1);
        return {ValueType::Binary, {bytes.begin(), bytes.end()}};
    }
    return {ValueType::String, {text.begin(), text.end()}};
}

// The value index named by `key`, "hs0" .. "hs9", or -1.
int ValueIndex(std::string_view key) {
    if (key.size() != 3 || key.substr(0, 2) != "hs" || key[2] < '0' || key[2] > '9') {
        return -1;
    }
    return key[2] - '0';
}

} // namespace

StoredValues ParseIniScores(std::string_view text) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (text.substr(0, ByteOrderMark.size()) == ByteOrderMark) {
        text.remove_prefix(ByteOrderMark.size());
    }
    StoredValues values;
    bool inGroup = false;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find_first_of("\r\n"), text.size());
        const std::string_view line = Trim(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
        if (!line.empty() && line.front() == '[') {
            const std::size_t close = line.find(']');
            inGroup = close != std::string_view::npos && Trim(line.substr(1, close - 1)) == Group;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inGroup || equals == std::string_view::npos) {
            continue;
        }
        const int index = ValueIndex(Trim(line.substr(0, equals)));
        if (index >= 0) {
            values[static_cast<std::size_t>(index)] = ValueOf(Trim(line.substr(equals + 1)));
        }
    }
    return values;
}

} // namespace kalvera
