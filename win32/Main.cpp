// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HoofdWindow.h"

#include <windows.h>
// After windows.h, which it needs.
#include <commctrl.h>

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
    // Registers the common-control classes that the dialogs create by name: the up-down buttons of
    // a spin edit, the list view and the standard controls.
    INITCOMMONCONTROLSEX controls{sizeof controls,
                                  ICC_STANDARD_CLASSES | ICC_UPDOWN_CLASS | ICC_LISTVIEW_CLASSES};
    InitCommonControlsEx(&controls);

    kalvera::HoofdWindow hoofd(instance);
    if (!hoofd.Create(show))
        return 1;
    MSG message;
    // GetMessageW returns 0 on WM_QUIT, which is posted when the main window is destroyed, and -1
    // on error; either one ends the loop.
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
