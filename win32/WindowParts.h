// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Annotation.h"

#include <cstdint>
#include <string>

#include <windows.h>

namespace kalvera {

// The main window's parts as objects a screen reader finds: the view (an image named for the
// game and described in words), the status panel with its text, and a polite live region for
// the announcements. They are child windows that paint nothing and take no clicks, over what
// the main window paints; the keys stay with the main window.
class WindowParts {
public:
    // Makes them over `parent`, the status reading `status`; false when they could not be made.
    bool Create(HINSTANCE instance, HWND parent, const std::wstring& status);
    // At `scale` times the client area's layout.
    void Place(int32_t scale) const;

    void Describe(const std::wstring& text);
    void SetStatus(const std::wstring& text) const;
    void Say(const std::wstring& text) const;

private:
    Annotation annotation;
    HWND view = nullptr;
    HWND status = nullptr;
    HWND said = nullptr;
};

} // namespace kalvera
