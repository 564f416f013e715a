// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <windows.h>

struct IAccPropServices;

namespace kalvera {

// What the system's accessible objects for plain windows cannot know, added to them by the
// system's dynamic annotation: a role, a description, and a window that is a polite live region,
// whose changes screen readers speak without moving the focus. Where the service is missing
// (Windows before Vista, Wine) the windows keep only their texts.
class Annotation {
public:
    Annotation();
    ~Annotation();
    Annotation(const Annotation&) = delete;
    Annotation& operator=(const Annotation&) = delete;

    void SetRole(HWND window, long role);
    void SetDescription(HWND window, const std::wstring& text);
    void MakeLiveRegion(HWND window);
    // The live region `window` now reads `text`.
    static void Say(HWND window, const std::wstring& text);

private:
    IAccPropServices* services = nullptr;
    bool comStarted = false;
};

} // namespace kalvera
