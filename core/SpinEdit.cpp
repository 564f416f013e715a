// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SpinEdit.h"

#include <algorithm>
#include <charconv>

namespace kalvera {
namespace {

// Leading and trailing blanks are allowed, as a typed "  12" still means 12; a sign only as
// '-' or '+' right before the digits.
bool ParseInteger(std::string_view text, int64_t& value) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    if (!text.empty() && text.front() == '+')
        text.remove_prefix(1);
    if (text.empty())
        return false;
    int32_t v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size())
        return false;
    value = v;
    return true;
}

} // namespace

int32_t SpinEditValue(std::string_view text, const SettingRange& range) {
    int64_t value = 0;
    return ParseInteger(text, value) ? static_cast<int32_t>(value) : range.Minimum;
}

std::string SpinEditCheck(std::string_view text, const SettingRange& range) {
    int64_t value = 0;
    if (!ParseInteger(text, value) || (value >= range.Minimum && value <= range.Maximum))
        return std::string(text);
    return std::to_string(Clamp(static_cast<int32_t>(value), range));
}

std::string SpinEditStep(std::string_view text, const SettingRange& range, int32_t steps) {
    // Widened so that stepping from the ends of the integer range cannot overflow.
    const int64_t value = static_cast<int64_t>(SpinEditValue(text, range)) + steps;
    return std::to_string(std::clamp<int64_t>(value, range.Minimum, range.Maximum));
}

} // namespace kalvera
