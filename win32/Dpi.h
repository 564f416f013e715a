// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <windows.h>

namespace kalvera {

// The per-window DPI calls came with Windows 10 version 1607. They are looked up when first
// needed, so that Kalvera.exe imports none of them and still starts on Windows 7, where the
// screen's one DPI and the plain frame metrics stand in for them.

// The DPI of the screen the window is on.
UINT WindowDpi(HWND window);

// Grows `rect`, a client area, to the window around it, with the frame drawn for `dpi`.
void AdjustFrameForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);

} // namespace kalvera
