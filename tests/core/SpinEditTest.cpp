// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SpinEdit.h"

#include <gtest/gtest.h>

namespace kalvera {
namespace {

// Each text is read twice, while typing and once the focus has left. Text that parses as a 32-bit
// integer, allowing surrounding spaces and one sign, reads as itself even out of range, and on
// leaving becomes the nearer bound only if it is out of range, or else stays as typed. Other text
// reads as the setting's default, 5 for pieces, and stays. For example, "3" reads 3 and becomes
// "5", the lvls minimum.
TEST(SpinEdit, ReadsTheTextAndBoundsItWhenTheFocusLeaves) {
    struct Case {
        const char* Text;
        const SettingRange& Range;
        int32_t Value;       // read while typing
        const char* Checked; // the text once the focus has left
    };
    const Case cases[] = {
        {"3", SettingNamed("lvls").Range, 3, "5"},
        {"2000", SettingNamed("pieces").Range, 2000, "1000"},
        {"-7", SettingNamed("lvls").Range, -7, "5"},
        {" 12 ", SettingNamed("lvls").Range, 12, " 12 "},
        {"+12", SettingNamed("lvls").Range, 12, "+12"},
        {"50", SettingNamed("lvls").Range, 50, "50"},
        {"", SettingNamed("pieces").Range, 5, ""},
        {"abc", SettingNamed("pieces").Range, 5, "abc"},
        {"12x", SettingNamed("pieces").Range, 5, "12x"},
        {"1 2", SettingNamed("pieces").Range, 5, "1 2"},
        {"--3", SettingNamed("pieces").Range, 5, "--3"},
        {"99999999999", SettingNamed("pieces").Range, 5,
         "99999999999"}, // beyond 32 bits: not an integer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(SpinEditValue(c.Text, c.Range), c.Value);
        EXPECT_EQ(SpinEditCheck(c.Text, c.Range), c.Checked);
    }
}

// A step starts from the read value and is then bounded. "abc" reads 5 and steps to "6", "3" steps
// to 4 and becomes "5", and the 32-bit extremes land on the bounds.
TEST(SpinEdit, StepsFromTheValueWithinTheRange) {
    struct Case {
        const char* Text;
        int32_t Steps;
        const char* Expected;
    };
    const Case cases[] = {
        {"100", 1, "101"},    {"100", -1, "99"},        {"1000", 1, "1000"},
        {"5", -1, "5"},       {"abc", 1, "6"},          {"3", 1, "5"},
        {"2000", -1, "1000"}, {"-2147483648", -1, "5"}, {"2147483647", 1, "1000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Text << " " << c.Steps);
        EXPECT_EQ(SpinEditStep(c.Text, SettingNamed("pieces").Range, c.Steps), c.Expected);
    }
}

} // namespace
} // namespace kalvera
