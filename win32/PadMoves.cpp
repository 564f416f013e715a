// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PadMoves.h"

#include <cwchar>

namespace kalvera {

namespace {

void Key(HWND target, WPARAM key) {
    PostMessageW(target, WM_KEYDOWN, key, 1);
    PostMessageW(target, WM_KEYUP, key, 1 | (3u << 30));
}

bool IsClass(HWND window, const wchar_t* name) {
    wchar_t found[32] = L"";
    GetClassNameW(window, found, 32);
    return _wcsicmp(found, name) == 0;
}

} // namespace

void CarryOutInMenu(HWND owner, PadMove move) {
    // The menu's loop takes the keys of its thread's queue, whichever window they are for.
    switch (move) {
    case PadMove::Previous:
        Key(owner, VK_UP);
        break;
    case PadMove::Next:
        Key(owner, VK_DOWN);
        break;
    case PadMove::Choose:
        Key(owner, VK_RETURN);
        break;
    case PadMove::Close:
        Key(owner, VK_ESCAPE);
        break;
    default:
        break;
    }
}

void CarryOutInDialog(HWND dialog, PadMove move) {
    HWND focus = GetFocus();
    if (!focus || (focus != dialog && !IsChild(dialog, focus)))
        focus = dialog;
    // A spin edit is an edit box with up and down buttons: Up and Down step it.
    const bool edit = IsClass(focus, L"Edit");
    switch (move) {
    case PadMove::Previous:
        // Shift+Tab, which a posted key cannot say: the dialog manager's own step back.
        PostMessageW(dialog, WM_NEXTDLGCTL, 1, FALSE);
        break;
    case PadMove::Next:
        PostMessageW(dialog, WM_NEXTDLGCTL, 0, FALSE);
        break;
    case PadMove::Choose:
        // Space on a button, check box or radio button; on an edit box Enter, which the dialog
        // manager turns into the default button.
        if (IsClass(focus, L"Button"))
            PostMessageW(focus, BM_CLICK, 0, 0);
        else
            Key(focus, VK_RETURN);
        break;
    case PadMove::Close:
        // As the close box.
        PostMessageW(dialog, WM_CLOSE, 0, 0);
        break;
    case PadMove::Less:
        Key(focus, edit ? VK_DOWN : VK_LEFT);
        break;
    case PadMove::More:
        Key(focus, edit ? VK_UP : VK_RIGHT);
        break;
    case PadMove::None:
        break;
    }
}

} // namespace kalvera
