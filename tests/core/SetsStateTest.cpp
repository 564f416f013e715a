// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/SetsState.h"

#include <gtest/gtest.h>

#include <string_view>
#include <utility>

namespace kalvera {
namespace {

// The list holds every control of the dialog in its tab order, the settings' controls with
// their ranges and defaults, the others with nothing to hold.
TEST(SetsState, ListsTheDialogsControlsInTabOrder) {
    const SetsControls controls = SetsState().Controls();
    ASSERT_EQ(controls.size(), setsControls.size());
    for (std::size_t i = 0; i < controls.size(); ++i) {
        SCOPED_TRACE(setsControls[i].Name);
        EXPECT_EQ(controls[i].Layout, &setsControls[i]);
        const std::size_t s = SettingIndex(setsControls[i].Name);
        if (s == SettingTable.size()) {
            EXPECT_EQ(controls[i].Value, SetsValue{});
            continue;
        }
        EXPECT_EQ(controls[i].Range.Minimum, SettingTable[s].Range.Minimum);
        EXPECT_EQ(controls[i].Range.Maximum, SettingTable[s].Range.Maximum);
        const int32_t def = SettingTable[s].Range.Default;
        const SetsValue expected = SettingTable[s].Control == SettingControl::SpinEdit
                                       ? SetsValue{0, std::to_string(def)}
                                       : SetsValue{def, ""};
        EXPECT_EQ(controls[i].Value, expected);
    }
}

// A control given back reaches its own setting and no other, brought into range as closing
// the dialog leaves it, and the rules read it back.
TEST(SetsState, ClosingSetsEachSettingFromItsControl) {
    struct Case {
        std::string_view Name;
        SetsValue Given;
        int32_t Read;
    };
    const Case cases[] = {
        {"Method", {1, ""}, 1},        {"Method", {7, ""}, 1},  {"Growth", {0, ""}, 0},
        {"lvls", {0, "3"}, 5},         {"lvls", {0, "20"}, 20}, {"nextlevel", {0, ""}, 0},
        {"pieces", {0, "2000"}, 1000}, {"pieces", {0, ""}, 5},  {"pieces", {0, "1x"}, 5},
        {"stb", {1, ""}, 1},           {"stb", {-4, ""}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Given.Choice) + " " +
                     c.Given.Text);
        SetsState s;
        std::vector<SetsValue> values = ValuesOf(s.Controls());
        values[ControlIndex(setsControls, c.Name)] = c.Given;
        s.Close(values);
        const GameSettings& g = s.Settings();
        for (std::size_t k = 0; k < SettingTable.size(); ++k) {
            const bool mine = SettingTable[k].Name == c.Name;
            EXPECT_EQ(g.Value(k), mine ? c.Read : SettingTable[k].Range.Default) << k;
        }
        // The rules' names read their own rows.
        const std::pair<std::string_view, int32_t> rules[] = {
            {"Method", g.Method()},       {"Growth", g.Growth()}, {"lvls", g.lvls()},
            {"nextlevel", g.nextlevel()}, {"pieces", g.pieces()}, {"stb", g.stb()},
        };
        for (const auto& [name, read] : rules)
            EXPECT_EQ(read, g.Value(SettingIndex(name))) << name;
    }
}

// Closing brings each control into range and keeps it so for the next opening: the spin edits
// by their rule (text that is no integer stays), the radio groups and checks to the nearer
// bound. A list too short leaves the controls it does not reach as they were.
TEST(SetsState, ClosingChecksEveryControl) {
    SetsState s;
    std::vector<SetsValue> values = ValuesOf(s.Controls());
    const auto at = [](std::string_view name) { return ControlIndex(setsControls, name); };
    values[at("lvls")].Text = "3";
    values[at("pieces")].Text = "abc";
    values[at("Method")].Choice = 4;
    values[at("stb")].Choice = -1;
    s.Close(values);
    const SetsControls shown = s.Controls();
    EXPECT_EQ(shown[at("lvls")].Value.Text, "5");
    EXPECT_EQ(shown[at("pieces")].Value.Text, "abc");
    EXPECT_EQ(shown[at("Method")].Value.Choice, 1);
    EXPECT_EQ(shown[at("stb")].Value.Choice, 0);

    values.resize(at("lvls"));
    values[at("Method")].Choice = 0;
    s.Close(values);
    EXPECT_EQ(s.Settings().Method(), 0);
    EXPECT_EQ(s.Controls()[at("pieces")].Value.Text, "abc");
    EXPECT_EQ(s.Settings().pieces(), 5);
}

} // namespace
} // namespace kalvera
