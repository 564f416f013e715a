// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Floor.h"

#include "core/WindowLayout.h"
#include "win32/TileSheet.h"

namespace kalvera::bench {

namespace {

// Points at the sheet local to RunFloor and is set before the window exists, so every WM_PAINT has
// tiles to copy; it is valid only while RunFloor runs.
TileSheet* Sheet = nullptr;

LRESULT CALLBACK FloorProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        // BeginPaint validates the update region; without it Windows would keep sending WM_PAINT.
        HDC dc = BeginPaint(window, &ps);
        ViewCells wall{}; // tile 0 everywhere, as the game's first frame
        Sheet->Copy(dc, wall);
        EndPaint(window, &ps);
        return 0;
    }
    case WM_DESTROY:
        // The quit message makes GetMessageW return 0, which ends the loop in RunFloor.
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

} // namespace

int RunFloor(HINSTANCE instance) {
    TileSheet sheet;
    if (!sheet.Load(instance, 1))
        return 1;
    Sheet = &sheet;
    WNDCLASSW wc{};
    wc.lpfnWndProc = FloorProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"KalveraFloor";
    RegisterClassW(&wc);
    // The client area is the game's size; AdjustWindowRect widens it by frame and caption so the
    // tiles fill it exactly.
    RECT frame{0, 0, ClientWidth, ClientHeight};
    AdjustWindowRect(&frame, WS_OVERLAPPEDWINDOW, FALSE);
    CreateWindowW(L"KalveraFloor", L"floor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CW_USEDEFAULT,
                  CW_USEDEFAULT, frame.right - frame.left, frame.bottom - frame.top, nullptr,
                  nullptr, instance, nullptr);
    MSG message;
    // Stops on WM_QUIT (0) and on an error (-1).
    while (GetMessageW(&message, nullptr, 0, 0) > 0)
        DispatchMessageW(&message);
    return 0;
}

} // namespace kalvera::bench
