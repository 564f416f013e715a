// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SetsState.h"

#include <gtest/gtest.h>

#include <string_view>

namespace kalvera {
namespace {

// A setting set through the table reaches its own control and no other, brought into range as
// the dialog leaves it, and the rules read it back.
TEST(SetsState, SetsEachSettingThroughTheTable) {
    struct Case {
        std::string_view Name;
        int32_t Value;
        int32_t Read;
    };
    const Case cases[] = {
        {"Method", 1, 1},       {"Method", 7, 1}, {"Growth", 0, 0},
        {"lvls", 3, 5},         {"lvls", 20, 20}, {"nextlevel", 0, 0},
        {"pieces", 2000, 1000}, {"stb", 1, 1},    {"stb", -4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Value));
        const std::size_t i = SettingIndex(c.Name);
        SetsState s;
        s.Set(i, c.Value);
        const int32_t rules[] = {s.Method(),    s.Growth(), s.lvls(),
                                 s.nextlevel(), s.pieces(), s.stb()};
        for (std::size_t j = 0; j < SettingTable.size(); ++j) {
            EXPECT_EQ(rules[j], j == i ? c.Read : SettingTable[j].Range.Default) << j;
            EXPECT_EQ(s.Value(j), rules[j]) << j;
        }
    }
}

// Closing the dialog brings each control into range: the spin edits by their rule (text that
// is no integer stays), the radio groups and checks to the nearer bound.
TEST(SetsState, ClosingChecksEveryControl) {
    SetsState s;
    s.lvlsText = "3";
    s.piecesText = "abc";
    s.MethodIndex = 4;
    s.stbIndex = -1;
    s.Check();
    EXPECT_EQ(s.lvlsText, "5");
    EXPECT_EQ(s.piecesText, "abc");
    EXPECT_EQ(s.MethodIndex, 1);
    EXPECT_EQ(s.stbIndex, 0);
}

} // namespace
} // namespace kalvera
