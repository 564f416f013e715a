// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "win32/SetsDialog.h"
#include "tests/core/ShownSettings.h"
#include "win32/AnsiText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

namespace kalvera {
namespace {

std::string TextOf(HWND window) {
    wchar_t text[256] = L"";
    GetWindowTextW(window, text, 256);
    return ToUtf8(text);
}

// What the dialog showed while it was up, looked at from inside its modal loop.
struct Seen {
    std::vector<std::string> TabStops; // each stop's text, from the first round to it again
    std::string CheckedItems;          // the captions of the checked radio items and checks
    std::string piecesLeft;            // pieces' text once the focus left it
};
Seen seen;
HWND dialog = nullptr;

void CALLBACK LookAndClose(HWND, UINT, UINT_PTR timer, DWORD) {
    KillTimer(nullptr, timer);
    dialog = FindWindowW(nullptr, L"Settings");
    if (!dialog)
        return;
    HWND first = GetNextDlgTabItem(dialog, nullptr, FALSE);
    for (HWND stop = first; stop && seen.TabStops.size() < 20;) {
        seen.TabStops.push_back(TextOf(stop));
        stop = GetNextDlgTabItem(dialog, stop, FALSE);
        if (stop == first)
            break;
    }
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (SendMessageW(child, BM_GETCHECK, 0, 0) == BST_CHECKED)
            seen.CheckedItems += TextOf(child) + ";";
    // A pieces of 2000 typed in, then the focus on to the next control.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (TextOf(child) == "abc") {
            SetFocus(child);
            SetWindowTextW(child, L"2000");
            SetFocus(GetNextDlgTabItem(dialog, child, FALSE));
            seen.piecesLeft = TextOf(child);
        }
    }
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
}

// Built from the core's list: the controls it describes, in its tab order, showing the values
// it hands over; closed, it gives back what the controls then hold by the same index.
TEST(SetsDialog, ShowsTheCoresListInItsTabOrder) {
    SetsControls controls = ShownSettings();

    std::vector<std::string> names;
    std::vector<std::string> expected;
    for (const SetsControl& c : controls) {
        const Control& layout = *c.Layout;
        if (layout.Kind == ControlKind::Label)
            continue;
        names.push_back(layout.Name);
        // A radio group's stop is its checked item; a spin edit shows its text.
        expected.push_back(layout.Kind == ControlKind::RadioGroup
                               ? layout.Items[static_cast<std::size_t>(c.Value.Choice)]
                           : layout.Kind == ControlKind::SpinEdit ? c.Value.Text
                                                                  : layout.Text);
    }
    EXPECT_EQ(names, settingsTabOrder);

    INITCOMMONCONTROLSEX classes{sizeof classes, ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS};
    InitCommonControlsEx(&classes);
    seen = {};
    SetsDialog sets(controls);
    SetTimer(nullptr, 0, 50, LookAndClose);
    // Owned, as the main window owns it in the game.
    HWND owner = CreateWindowExW(0, L"STATIC", L"owner", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100,
                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    EXPECT_EQ(sets.Run(owner, 1), IDOK);
    DestroyWindow(owner);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(seen.TabStops, expected);
    EXPECT_EQ(seen.CheckedItems, "Rectangles;Next level;\"Status: Lines: Width:\";");
    EXPECT_EQ(seen.piecesLeft, "1000");

    std::vector<SetsValue> back = ValuesOf(controls);
    back[ControlIndex(setsControls, "pieces")].Text = "1000";
    EXPECT_EQ(sets.Values(), back);
}

} // namespace
} // namespace kalvera
