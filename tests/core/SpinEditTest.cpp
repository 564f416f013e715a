// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SpinEdit.h"

#include <gtest/gtest.h>

namespace kalvera {
namespace {

TEST(SpinEdit, ReadsTheTextAndBoundsItWhenTheFocusLeaves) {
    struct Case {
        const char* Text;
        const SettingRange& Range;
        int32_t Value;       // read while typing
        const char* Checked; // the text once the focus has left
    };
    const Case cases[] = {
        {"3", lvlsRange, 3, "5"},
        {"2000", piecesRange, 2000, "1000"},
        {"-7", lvlsRange, -7, "5"},
        {" 12 ", lvlsRange, 12, " 12 "},
        {"+12", lvlsRange, 12, "+12"},
        {"50", lvlsRange, 50, "50"},
        {"", piecesRange, 5, ""},
        {"abc", piecesRange, 5, "abc"},
        {"12x", piecesRange, 5, "12x"},
        {"1 2", piecesRange, 5, "1 2"},
        {"--3", piecesRange, 5, "--3"},
        {"99999999999", piecesRange, 5, "99999999999"}, // beyond 32 bits: not an integer
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(SpinEditValue(c.Text, c.Range), c.Value);
        EXPECT_EQ(SpinEditCheck(c.Text, c.Range), c.Checked);
    }
}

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
        EXPECT_EQ(SpinEditStep(c.Text, piecesRange, c.Steps), c.Expected);
    }
}

} // namespace
} // namespace kalvera
