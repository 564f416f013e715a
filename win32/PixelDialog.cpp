// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelDialog.h"

#include "AnsiText.h"
#include "Dpi.h"
#include "core/WindowLayout.h"

#include <commctrl.h>

namespace kalvera {

namespace {

// Control i has id FirstId + i * IdStride; a radio group's items and a spin edit's buttons
// take the ids after it.
constexpr int32_t FirstId = 1000;
// Sixteen ids per control: a radio group's k-th item takes id + k and its frame takes id + 15, and
// a spin edit's buttons take id + 1.
constexpr int32_t IdStride = 16;

// A radio group's items sit in the room below its caption, one row each, spread evenly.
constexpr int32_t RadioCaptionHeight = 14;
constexpr int32_t RadioBottomMargin = 4;
constexpr int32_t RadioItemLeft = 8;
constexpr int32_t RadioSideMargins = 10;
// A radio item's top is its centre less half this height.
constexpr int32_t RadioItemHeight = 17;

// The dialog frame alone: the dialog manager's template must be DWORD-aligned and ends with
// empty menu, class and title entries.
struct alignas(DWORD) EmptyTemplate {
    DLGTEMPLATE Frame;
    // Run value-initialises these to zero: no menu, the system's dialog class and an empty title;
    // cdit stays 0, so there are no template controls.
    WORD Menu, Class, Title;
};

std::wstring WindowText(HWND window) {
    // One more than the length, for the terminating null that GetWindowTextW writes.
    std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
    // Cut to the count GetWindowTextW actually copied, which drops the null.
    text.resize(static_cast<std::size_t>(
        GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

int32_t BaseId(std::size_t index) {
    // For example, index 2 gives 1000 + 2 * 16 = 1032.
    return FirstId + static_cast<int32_t>(index) * IdStride;
}

} // namespace

PixelDialog::~PixelDialog() {
    // The font is kept for the object's life, because every control was given it with WM_SETFONT.
    if (Font)
        DeleteObject(Font);
}

INT_PTR PixelDialog::Run(HWND owner, int32_t scale) {
    // Set before the dialog exists, because Create reads it during WM_INITDIALOG.
    Scale = scale;
    EmptyTemplate frame{};
    frame.Frame.style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
    // `this` arrives as WM_INITDIALOG's lParam; the call returns the value that Close passes to
    // EndDialog.
    return DialogBoxIndirectParamW(GetModuleHandleW(nullptr), &frame.Frame, owner, Proc,
                                   reinterpret_cast<LPARAM>(this));
}

INT_PTR CALLBACK PixelDialog::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages sent before WM_INITDIALOG find nothing stored yet, so self is null and each case
    // checks it.
    auto* self = reinterpret_cast<PixelDialog*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_INITDIALOG:
        self = reinterpret_cast<PixelDialog*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA, lParam);
        self->Window = window;
        self->Create();
        // Load runs after Create, so a subclass finds every control already made.
        self->Load();
        return TRUE; // the focus to the first control in tab order
    case WM_COMMAND:
        if (self && self->Command(LOWORD(wParam), HIWORD(wParam)))
            self->Close(LOWORD(wParam));
        return TRUE;
    case WM_NOTIFY:
        if (!self)
            return FALSE;
        // A dialog procedure puts its message result in DWLP_MSGRESULT; its return value only
        // tells the dialog manager that the message was handled.
        SetWindowLongPtrW(window, DWLP_MSGRESULT,
                          self->Notify(*reinterpret_cast<const NMHDR*>(lParam)));
        return TRUE;
    // The close box closes the dialog as IDCANCEL, so Closing cannot tell it from a Cancel button.
    case WM_CLOSE:
        if (self)
            self->Close(IDCANCEL);
        return TRUE;
    default:
        return FALSE;
    }
}

// For example, IDOK with a DefaultButton in the layout gives that button's index and closes;
// IDCANCEL with no CancelButton falls to IndexOf's range check (2 < 1000) and gives -1.
bool PixelDialog::Command(WORD id, WORD) {
    // Esc sends IDCANCEL too; without a Cancel button it does nothing.
    return IndexOf(id) >= 0 && (id == IDOK || id == IDCANCEL);
}

void PixelDialog::Close(INT_PTR result) {
    // Closing runs before EndDialog, so a subclass can still read the controls.
    Closing(result);
    EndDialog(Window, result);
}

void PixelDialog::Create() {
    // Made once, at the first Create, and scaled like every other size.
    if (!Font)
        Font = CreateFontW(-11 * Scale, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                           OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");
    SetWindowTextW(Window, Widen(Layout.Caption).c_str());
    SendMessageW(Window, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);

    // The client area in pixels, centred on the owner's screen.
    RECT frame{0, 0, Layout.ClientWidth * Scale, Layout.ClientHeight * Scale};
    // Grows the client rectangle to the outer frame for the dialog's styles and its screen's dpi;
    // for example, a 200 by 100 layout at scale 2 gives exactly 400 by 200 client pixels.
    AdjustFrameForDpi(frame, static_cast<DWORD>(GetWindowLongW(Window, GWL_STYLE)),
                      static_cast<DWORD>(GetWindowLongW(Window, GWL_EXSTYLE)), WindowDpi(Window));
    const int32_t width = frame.right - frame.left;
    const int32_t height = frame.bottom - frame.top;
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    // Centred on the owner's screen, or on the dialog's own screen when it has no owner, or on the
    // primary screen.
    HWND owner = GetWindow(Window, GW_OWNER);
    GetMonitorInfoW(MonitorFromWindow(owner ? owner : Window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    const Point place = CentreOn(
        {work.left, work.top, work.right - work.left, work.bottom - work.top}, width, height);
    SetWindowPos(Window, nullptr, place.X, place.Y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);

    // Made in tab order: the dialog manager tabs through the controls as they were made.
    for (std::size_t i = 0; i < Controls.size(); ++i)
        AddControl(i, Controls[i]);
}

HWND PixelDialog::AddChild(const wchar_t* windowClass, const std::wstring& text, DWORD style,
                           DWORD exStyle, int32_t left, int32_t top, int32_t width, int32_t height,
                           int32_t id) {
    // Layout units times Scale give the pixels; a child window takes its id in the HMENU
    // parameter.
    HWND child = CreateWindowExW(exStyle, windowClass, text.c_str(), WS_CHILD | WS_VISIBLE | style,
                                 left * Scale, top * Scale, width * Scale, height * Scale, Window,
                                 reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                 GetModuleHandleW(nullptr), nullptr);
    // Without this a control draws in the system font; FALSE asks for no redraw.
    SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(Font), FALSE);
    return child;
}

void PixelDialog::AddControl(std::size_t index, const Control& c) {
    const std::wstring text = Widen(c.Text);
    const int32_t id = BaseId(index);
    // Each tab stop also starts a group, so the arrow keys stay within a single control or radio
    // group.
    constexpr DWORD TabStop = WS_TABSTOP | WS_GROUP;
    switch (c.Kind) {
    case ControlKind::Label:
        // Made with size zero; FitToText then sizes it to its text.
        FitToText(AddChild(L"STATIC", text, SS_LEFT | SS_NOPREFIX | WS_GROUP, 0, c.Left, c.Top, 0,
                           0, id));
        break;
    case ControlKind::Button:
    case ControlKind::DefaultButton:
    case ControlKind::CancelButton: {
        const bool isDefault = c.Kind == ControlKind::DefaultButton;
        // The default and cancel buttons take IDOK and IDCANCEL so that the dialog manager's Enter
        // and Esc reach them; other buttons take their base id.
        const int32_t buttonId = isDefault                             ? IDOK
                                 : c.Kind == ControlKind::CancelButton ? IDCANCEL
                                                                       : id;
        AddChild(L"BUTTON", text, TabStop | (isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON), 0,
                 c.Left, c.Top, c.Width, c.Height, buttonId);
        break;
    }
    case ControlKind::RadioGroup: {
        const auto items = c.Items;
        const int32_t count = static_cast<int32_t>(items.size());
        // The height left for the items once the caption and the bottom margin are taken out.
        const int32_t room = c.Height - RadioCaptionHeight - RadioBottomMargin;
        for (int32_t k = 0; k < count; ++k) {
            // Each item is centred in its own equal share of the room; for example, Height 60 with
            // two items gives room 42, centres 14 + 42/4 = 24 and 14 + 126/4 = 45, and the first
            // item's top is c.Top + 16.
            const int32_t centre = RadioCaptionHeight + room * (2 * k + 1) / (2 * count);
            // The first item starts the group and takes the Tab; the arrows move within it.
            AddChild(L"BUTTON", Widen(items[static_cast<std::size_t>(k)]),
                     BS_AUTORADIOBUTTON | (k == 0 ? TabStop : 0), 0, c.Left + RadioItemLeft,
                     c.Top + centre - RadioItemHeight / 2, c.Width - RadioSideMargins,
                     RadioItemHeight, id + k);
        }
        // The frame after its items, so it takes no place in the tab order before them.
        AddChild(L"BUTTON", text, BS_GROUPBOX | WS_GROUP, 0, c.Left, c.Top, c.Width, c.Height,
                 id + IdStride - 1);
        break;
    }
    case ControlKind::CheckBox:
        AddChild(L"BUTTON", text, TabStop | BS_AUTOCHECKBOX, 0, c.Left, c.Top, c.Width, c.Height,
                 id);
        break;
    case ControlKind::SpinEdit:
        AddChild(L"EDIT", text, TabStop | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, c.Left, c.Top, c.Width,
                 c.Height, id);
        // The buttons go inside the edit's right end; the text is ours to set, not theirs.
        AddChild(UPDOWN_CLASSW, L"",
                 UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 0, 0, 0, 0, 0,
                 id + 1);
        SendMessageW(GetDlgItem(Window, id + 1), UDM_SETRANGE32, -1, 1);
        break;
    case ControlKind::EditBox:
        AddChild(L"EDIT", text, TabStop | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, c.Left, c.Top, c.Width,
                 c.Height, id);
        break;
    case ControlKind::ListView:
        // Report view with one selection at a time, kept visible while another control has the
        // focus.
        AddChild(WC_LISTVIEWW, L"", TabStop | LVS_REPORT | LVS_SINGLESEL | LVS_SHOWSELALWAYS,
                 WS_EX_CLIENTEDGE, c.Left, c.Top, c.Width, c.Height, id);
        break;
    }
}

int32_t PixelDialog::IndexOf(WORD id) const {
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        const ControlKind kind = Controls[i].Kind;
        // The default and cancel buttons carry IDOK and IDCANCEL rather than their base ids, so
        // they are matched by kind first.
        if ((id == IDOK && kind == ControlKind::DefaultButton) ||
            (id == IDCANCEL && kind == ControlKind::CancelButton))
            return static_cast<int32_t>(i);
    }
    // For example, with 3 controls only 1000 to 1047 belong to one, and 1035 gives (35) / 16 = 2.
    if (id < FirstId || id >= BaseId(Controls.size()))
        return -1;
    return (id - FirstId) / IdStride;
}

HWND PixelDialog::Item(std::size_t index) const {
    // Follows AddControl's ids: IDOK and IDCANCEL for the default and cancel buttons, and the base
    // id for the rest.
    switch (Controls[index].Kind) {
    case ControlKind::DefaultButton:
        return GetDlgItem(Window, IDOK);
    case ControlKind::CancelButton:
        return GetDlgItem(Window, IDCANCEL);
    default:
        return GetDlgItem(Window, BaseId(index));
    }
}

HWND PixelDialog::RadioItem(std::size_t index, int32_t item) const {
    // The item-th item of the radio group, by the id that AddControl gave it.
    return GetDlgItem(Window, BaseId(index) + item);
}

std::wstring PixelDialog::Text(std::size_t index) const {
    return WindowText(Item(index));
}

void PixelDialog::SetText(std::size_t index, const std::wstring& text) const {
    SetWindowTextW(Item(index), text.c_str());
    // A label's size follows its text, so a new text refits it.
    if (Controls[index].Kind == ControlKind::Label)
        FitToText(Item(index));
}

void PixelDialog::FitToText(HWND label) const {
    // A label is as large as its text.
    HDC dc = GetDC(label);
    // The control's own device context does not have the dialog's font selected, and measuring
    // needs that font.
    HGDIOBJ old = SelectObject(dc, Font);
    const std::wstring text = WindowText(label);
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(label, dc);
    // SWP_NOMOVE keeps the label where AddControl placed it and changes only its size.
    SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
}

} // namespace kalvera
