// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Tells the end-to-end test what the X screen cannot, from inside Wine beside the game:
//
//   window-probe client CAPTION      "LEFT TOP WIDTH HEIGHT" of the window's client area on screen
//   window-probe foreground          the caption of the foreground window
//   window-probe rows CAPTION        the rows of the window's list view, one a line, tab-separated
//   window-probe other SECONDS       shows a window of its own in front for SECONDS
//   window-probe count CAPTION       how many top-level windows have the caption (copies of the
//   game)
//   window-probe parts CAPTION       the window's children in the order they were made, one a
//                                    line: "CLASS VISIBLE ROLE NAME VALUE PLACE", tab-separated,
//                                    role, name and value as the system's accessible objects
//                                    read them, the place "LEFT TOP WIDTH HEIGHT" on screen
//   window-probe focus               the same line for the control with the keyboard focus
//   window-probe devices CAPTION     tells the window that devices changed, as the system tells
//                                    every top-level window when one comes or goes
//
// Exits 1 when no window has that caption.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <windows.h>
// After windows.h, which they need.
#include <commctrl.h>
#include <oleacc.h>

namespace {

constexpr int MaxText = 512;

// A list view item's text, read through a buffer in the list view's own process, as the
// message carries a pointer.
std::string ItemText(HWND list, HANDLE process, char* remote, int row, int column) {
    LVITEMA item{};
    item.iSubItem = column;
    item.pszText = remote + sizeof item;
    item.cchTextMax = MaxText;
    WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
    SendMessageA(list, LVM_GETITEMTEXTA, static_cast<WPARAM>(row),
                 reinterpret_cast<LPARAM>(remote));
    char text[MaxText] = "";
    ReadProcessMemory(process, remote + sizeof item, text, MaxText, nullptr);
    text[MaxText - 1] = '\0';
    return text;
}

int PrintRows(HWND window) {
    HWND list = FindWindowExA(window, nullptr, WC_LISTVIEWA, nullptr);
    HWND header = list ? reinterpret_cast<HWND>(SendMessageA(list, LVM_GETHEADER, 0, 0)) : nullptr;
    if (!header)
        return 1;
    DWORD id = 0;
    GetWindowThreadProcessId(list, &id);
    HANDLE process = OpenProcess(PROCESS_ALL_ACCESS, FALSE, id);
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(LVITEMA) + MaxText, MEM_COMMIT, PAGE_READWRITE));
    const int rows = static_cast<int>(SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
    const int columns = static_cast<int>(SendMessageA(header, HDM_GETITEMCOUNT, 0, 0));
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            std::printf("%s%c", ItemText(list, process, remote, r, c).c_str(),
                        c + 1 < columns ? '\t' : '\n');
    VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    CloseHandle(process);
    return 0;
}

int ShowOther(int seconds) {
    HWND other = CreateWindowExA(0, "STATIC", "Other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 200,
                                 100, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetForegroundWindow(other);
    SetTimer(nullptr, 0, static_cast<UINT>(seconds) * 1000, nullptr);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0 && message.message != WM_TIMER)
        DispatchMessageA(&message);
    DestroyWindow(other);
    return 0;
}

int CountWindows(const char* caption) {
    struct Count {
        const char* caption;
        int found = 0;
    } count{caption};
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* count = reinterpret_cast<Count*>(data);
            char text[MaxText] = "";
            GetWindowTextA(window, text, sizeof text);
            count->found += std::strcmp(text, count->caption) == 0 ? 1 : 0;
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&count));
    std::printf("%d\n", count.found);
    return 0;
}

// IAccessible's id, which MinGW's import library holds as data that does not link as such.
constexpr GUID AccessibleId{
    0x618736e0, 0x3c3d, 0x11cf, {0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}};

std::string Narrow(BSTR text) {
    if (!text)
        return "";
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(size > 0 ? size - 1 : 0), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, -1, narrow.data(), size, nullptr, nullptr);
    SysFreeString(text);
    return narrow;
}

void PrintPart(HWND window) {
    char windowClass[MaxText] = "";
    GetClassNameA(window, windowClass, sizeof windowClass);
    long role = 0;
    std::string name, value;
    IAccessible* object = nullptr;
    if (SUCCEEDED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), AccessibleId,
                                             reinterpret_cast<void**>(&object)))) {
        VARIANT self{};
        self.vt = VT_I4;
        self.lVal = CHILDID_SELF;
        VARIANT result{};
        if (object->get_accRole(self, &result) == S_OK && result.vt == VT_I4)
            role = result.lVal;
        BSTR text = nullptr;
        if (object->get_accName(self, &text) == S_OK)
            name = Narrow(text);
        text = nullptr;
        if (object->get_accValue(self, &text) == S_OK)
            value = Narrow(text);
        object->Release();
    }
    RECT box{};
    GetWindowRect(window, &box);
    std::printf("%s\t%d\t%ld\t%s\t%s\t%ld %ld %ld %ld\n", windowClass,
                IsWindowVisible(window) ? 1 : 0, role, name.c_str(), value.c_str(), box.left,
                box.top, box.right - box.left, box.bottom - box.top);
}

int PrintParts(HWND window) {
    for (HWND child = GetWindow(window, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        PrintPart(child);
    return 0;
}

int PrintFocus() {
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    if (!GetGUIThreadInfo(0, &info) || !info.hwndFocus)
        return 1;
    PrintPart(info.hwndFocus);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    CoInitialize(nullptr);
    if (command == "focus")
        return PrintFocus();
    if (command == "foreground") {
        char caption[MaxText] = "";
        GetWindowTextA(GetForegroundWindow(), caption, sizeof caption);
        std::printf("%s\n", caption);
        return 0;
    }
    if (argc != 3)
        return 2;
    if (command == "other")
        return ShowOther(std::atoi(argv[2]));
    if (command == "count")
        return CountWindows(argv[2]);
    // The game's captions are plain ASCII, which the ANSI call finds.
    HWND window = FindWindowA(nullptr, argv[2]);
    if (!window)
        return 1;
    if (command == "client") {
        RECT client;
        GetClientRect(window, &client);
        POINT origin{0, 0};
        ClientToScreen(window, &origin);
        std::printf("%ld %ld %ld %ld\n", origin.x, origin.y, client.right, client.bottom);
        return 0;
    }
    if (command == "rows")
        return PrintRows(window);
    if (command == "parts")
        return PrintParts(window);
    if (command == "devices") {
        constexpr WPARAM DevicesChanged = 0x0007; // DBT_DEVNODES_CHANGED
        SendMessageA(window, WM_DEVICECHANGE, DevicesChanged, 0);
        return 0;
    }
    return 2;
}
