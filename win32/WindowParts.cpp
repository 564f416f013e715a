// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowParts.h"

#include "AnsiText.h"
#include "core/GameWords.h"
#include "core/WindowLayout.h"

#include <oleacc.h>

namespace kalvera {

namespace {

constexpr const wchar_t* PartClass = L"KalveraPart";

LRESULT CALLBACK PartProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_NCHITTEST:
        return HTTRANSPARENT; // clicks go to the main window beneath
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        ValidateRect(window, nullptr); // the main window's pixels show through
        return 0;
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

HWND Part(HINSTANCE instance, HWND parent, const std::wstring& text) {
    return CreateWindowExW(WS_EX_TRANSPARENT, PartClass, text.c_str(), WS_CHILD | WS_VISIBLE, 0, 0,
                           0, 0, parent, nullptr, instance, nullptr);
}

} // namespace

bool WindowParts::Create(HINSTANCE instance, HWND parent, const std::wstring& statusText) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = PartProc;
    wc.hInstance = instance;
    wc.lpszClassName = PartClass;
    if (!RegisterClassExW(&wc))
        return false;
    // In reading order: the picture, then the line below it.
    view = Part(instance, parent, Widen(ViewName));
    status = Part(instance, parent, statusText);
    said = Part(instance, parent, L"");
    if (!view || !status || !said)
        return false;
    annotation.SetRole(view, ROLE_SYSTEM_GRAPHIC);
    annotation.SetRole(status, ROLE_SYSTEM_STATUSBAR);
    annotation.MakeLiveRegion(said);
    return true;
}

void WindowParts::Place(int32_t scale) const {
    constexpr UINT Flags = SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(view, nullptr, 0, 0, ClientWidth * scale, ViewHeight * scale, Flags);
    SetWindowPos(status, nullptr, 0, ViewHeight * scale, ClientWidth * scale, StatusHeight * scale,
                 Flags);
}

void WindowParts::Describe(const std::wstring& text) {
    annotation.SetDescription(view, text);
    // Described objects raise no event of their own; a reader on the view hears it now.
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, view, OBJID_CLIENT, CHILDID_SELF);
}

void WindowParts::SetStatus(const std::wstring& text) const {
    SetWindowTextW(status, text.c_str());
}

void WindowParts::Say(const std::wstring& text) const {
    Annotation::Say(said, text);
}

} // namespace kalvera
