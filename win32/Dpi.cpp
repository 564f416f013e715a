// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Dpi.h"

namespace kalvera {

namespace {

using GetDpiForWindowCall = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiCall = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);

// A user32 function by name, or null on a Windows without it.
template <class Call> Call User32(const char* name) {
    // user32 is loaded already: the program imports it.
    const FARPROC found = GetProcAddress(GetModuleHandleW(L"user32.dll"), name);
    // Through void (*)(), the one function pointer type that converts to any other unremarked.
    return reinterpret_cast<Call>(reinterpret_cast<void (*)()>(found));
}

struct DpiCalls {
    GetDpiForWindowCall GetDpiForWindow = User32<GetDpiForWindowCall>("GetDpiForWindow");
    AdjustWindowRectExForDpiCall AdjustWindowRectExForDpi =
        User32<AdjustWindowRectExForDpiCall>("AdjustWindowRectExForDpi");
};

const DpiCalls& Calls() {
    static const DpiCalls calls;
    return calls;
}

} // namespace

UINT WindowDpi(HWND window) {
    if (Calls().GetDpiForWindow)
        return Calls().GetDpiForWindow(window);
    // Before Windows 10 there is one DPI for the whole session (on 8.1 a window moved to
    // another screen still learns that screen's DPI from WM_DPICHANGED).
    HDC screen = GetDC(nullptr);
    const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

void AdjustFrameForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi) {
    if (Calls().AdjustWindowRectExForDpi)
        Calls().AdjustWindowRectExForDpi(&rect, style, FALSE, exStyle, dpi);
    else
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

} // namespace kalvera
