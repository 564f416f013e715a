// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SettingsJson.h"

#include "Json.h"

#include <optional>

namespace kalvera {

namespace {

// A reader of the flat object JSON.stringify makes of the dialog's controls: strings, whole
// numbers, true and false.
class Reader {
public:
    explicit Reader(std::string_view text) : text(text) {}

    bool Take(char c) {
        Space();
        if (at < text.size() && text[at] == c) {
            ++at;
            return true;
        }
        return false;
    }

    std::optional<std::string> String() {
        if (!Take('"'))
            return std::nullopt;
        std::string out;
        while (at < text.size() && text[at] != '"') {
            const char c = text[at++];
            if (c != '\\') {
                out += c;
                continue;
            }
            if (at >= text.size())
                return std::nullopt;
            const char e = text[at++];
            switch (e) {
            case 'b':
                out += '\b';
                break;
            case 'f':
                out += '\f';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            case 'u': {
                std::optional<uint32_t> unit = Hex4();
                if (!unit)
                    return std::nullopt;
                uint32_t code = *unit;
                // A pair of surrogates is one character beyond the first 65536.
                if (code >= 0xD800 && code < 0xDC00 && text.substr(at, 2) == "\\u") {
                    at += 2;
                    std::optional<uint32_t> low = Hex4();
                    if (!low)
                        return std::nullopt;
                    code = 0x10000 + ((code - 0xD800) << 10) + (*low - 0xDC00);
                }
                Utf8(code, out);
                break;
            }
            default: // '"', '\\', '/'
                out += e;
                break;
            }
        }
        return Take('"') ? std::optional<std::string>(std::move(out)) : std::nullopt;
    }

    // A field's value: a number, true (1) or false (0); none for anything else, skipped.
    std::optional<int32_t> Value() {
        Space();
        if (text.substr(at, 4) == "true") {
            at += 4;
            return 1;
        }
        if (text.substr(at, 5) == "false") {
            at += 5;
            return 0;
        }
        const std::size_t start = at;
        if (at < text.size() && text[at] == '-')
            ++at;
        int64_t value = 0;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9') {
            if (value < INT32_MAX)
                value = value * 10 + (text[at] - '0');
            ++at;
        }
        if (at == start || (at == start + 1 && text[start] == '-'))
            return std::nullopt;
        if (value > INT32_MAX)
            value = INT32_MAX;
        return static_cast<int32_t>(text[start] == '-' ? -value : value);
    }

private:
    void Space() {
        while (at < text.size() &&
               (text[at] == ' ' || text[at] == '\n' || text[at] == '\r' || text[at] == '\t'))
            ++at;
    }

    std::optional<uint32_t> Hex4() {
        if (at + 4 > text.size())
            return std::nullopt;
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = text[at++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= static_cast<uint32_t>(c - '0');
            else if (c >= 'a' && c <= 'f')
                v |= static_cast<uint32_t>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                v |= static_cast<uint32_t>(c - 'A' + 10);
            else
                return std::nullopt;
        }
        return v;
    }

    static void Utf8(uint32_t code, std::string& out) {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    std::string_view text;
    std::size_t at = 0;
};

} // namespace

std::string SettingsJson(const SetsState& settings) {
    std::string out = "{";
    for (std::size_t i = 0; i < SettingTable.size(); ++i) {
        const Setting& s = SettingTable[i];
        if (i > 0)
            out += ',';
        out += JsonString(s.Name) + ':';
        switch (s.Control) {
        case SettingControl::RadioGroup:
            out += std::to_string(settings.Choice(i));
            break;
        case SettingControl::CheckBox:
            out += settings.Choice(i) != 0 ? "true" : "false";
            break;
        case SettingControl::SpinEdit:
            out += JsonString(settings.Text(i));
            break;
        }
    }
    return out + '}';
}

void ReadSettingsJson(std::string_view json, SetsState& settings) {
    Reader in(json);
    if (!in.Take('{') || in.Take('}'))
        return;
    do {
        const std::optional<std::string> name = in.String();
        if (!name || !in.Take(':'))
            return;
        const std::size_t i = SettingIndex(*name);
        const bool text =
            i < SettingTable.size() && SettingTable[i].Control == SettingControl::SpinEdit;
        if (text) {
            if (std::optional<std::string> value = in.String())
                settings.Text(i) = std::move(*value);
            else
                return;
        } else if (std::optional<int32_t> value = in.Value()) {
            if (i < SettingTable.size())
                settings.SetChoice(i, *value);
        } else if (!in.String()) {
            return;
        }
    } while (in.Take(','));
}

} // namespace kalvera
