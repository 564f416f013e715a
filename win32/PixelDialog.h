// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/DialogLayouts.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <windows.h>

namespace kalvera {

// A modal dialog laid out in pixels from one of the core's layouts. It runs on the system's
// dialog manager (an in-memory template with no controls of its own, for the default and
// cancel buttons, Tab and the arrows in radio groups) and makes its controls itself in
// WM_INITDIALOG, as dialog units would move them away from their pixel places.
class PixelDialog {
public:
    virtual ~PixelDialog();

    // Shows the dialog over `owner`, `scale` times its size, until it closes; returns the
    // button it closed with (IDOK, IDCANCEL), IDCANCEL for the close box.
    INT_PTR Run(HWND owner, int32_t scale);

protected:
    PixelDialog(const DialogLayout& layout, std::span<const Control> controls)
        : Layout(layout), Controls(controls) {}

    // The control at `index` of the layout (a radio group: its first item; a spin edit: its
    // edit box).
    HWND Item(std::size_t index) const;
    HWND RadioItem(std::size_t index, int32_t item) const;
    std::wstring Text(std::size_t index) const;
    void SetText(std::size_t index, const std::wstring& text) const;
    // Which control of the layout `id` belongs to, or -1.
    int32_t IndexOf(WORD id) const;

    // The controls exist: fill them.
    virtual void Load() {}
    // A WM_COMMAND from a control; Esc arrives as IDCANCEL. Closes the dialog when it
    // returns true.
    virtual bool Command(WORD id, WORD code);
    // A WM_NOTIFY; its result.
    virtual LRESULT Notify(const NMHDR&) { return 0; }
    // Closing with `result`: the last look at the controls.
    virtual void Closing(INT_PTR) {}

    HWND Window = nullptr;
    int32_t Scale = 1; // the whole-number factor of every size

private:
    static INT_PTR CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Create();
    void AddControl(std::size_t index, const Control& control);
    HWND AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style, DWORD exStyle,
                  int32_t left, int32_t top, int32_t width, int32_t height, int32_t id);
    void Close(INT_PTR result);
    void FitToText(HWND label) const;

    const DialogLayout& Layout;
    std::span<const Control> Controls;
    HFONT Font = nullptr;
};

} // namespace kalvera
