// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/PlatformChoice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace kalvera {
namespace {

struct Case {
    PlatformFacts Facts;
    const char* Platform; // nullptr: Qt's own choice
};

TEST(PlatformChoice, XWaylandOnlyWhereTheCompositorLeavesTheFrame) {
    constexpr Case Cases[] = {
        {{false, true, Compositor::LeavesFrames}, "xcb;wayland"},
        // The player's own choice wins.
        {{true, true, Compositor::LeavesFrames}, nullptr},
        // No X server to go to.
        {{false, false, Compositor::LeavesFrames}, nullptr},
        // The compositor frames the window itself (sway, KWin).
        {{false, true, Compositor::DrawsFrames}, nullptr},
        // Not a Wayland session.
        {{false, true, Compositor::None}, nullptr},
    };
    for (const Case& c : Cases) {
        const char* got = PlatformFor(c.Facts);
        EXPECT_EQ(std::string(got ? got : "(Qt's)"),
                  std::string(c.Platform ? c.Platform : "(Qt's)"))
            << "player chose " << c.Facts.PlayerChose << ", X server " << c.Facts.X11Display
            << ", compositor " << static_cast<int>(c.Facts.Wayland);
    }
}

// The player's choice is read from the environment and from Qt's option, one dash or two; the
// compositor is not asked then.
TEST(PlatformChoice, TheOptionOrTheVariableIsThePlayersChoice) {
    const char* saved = std::getenv("QT_QPA_PLATFORM");
    const std::string keep = saved ? saved : "";
    unsetenv("QT_QPA_PLATFORM");
    char name[] = "kalvera", one[] = "-platform", two[] = "--platform", xcb[] = "xcb";
    char* none[] = {name};
    char* single[] = {name, one, xcb};
    char* twice[] = {name, two, xcb};
    EXPECT_FALSE(GatherPlatformFacts(1, none).PlayerChose);
    EXPECT_TRUE(GatherPlatformFacts(3, single).PlayerChose);
    EXPECT_TRUE(GatherPlatformFacts(3, twice).PlayerChose);
    setenv("QT_QPA_PLATFORM", "wayland", 1);
    const PlatformFacts facts = GatherPlatformFacts(1, none);
    EXPECT_TRUE(facts.PlayerChose);
    EXPECT_EQ(facts.Wayland, Compositor::None);
    if (saved)
        setenv("QT_QPA_PLATFORM", keep.c_str(), 1);
    else
        unsetenv("QT_QPA_PLATFORM");
}

} // namespace
} // namespace kalvera
