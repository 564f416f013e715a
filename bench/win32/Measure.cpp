// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Measure.h"

namespace kalvera::bench {

double Seconds() {
    LARGE_INTEGER f, t;
    // Only differences of two readings mean anything: counter divided by frequency counts from an
    // arbitrary start.
    QueryPerformanceFrequency(&f);
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) / static_cast<double>(f.QuadPart);
}

double CpuSeconds(HANDLE process) {
    FILETIME created, exited, kernel, user;
    // A failed read gives 0, so it looks as if no CPU was used.
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    const auto ticks = [](const FILETIME& t) {
        // The two 32-bit halves are joined; high 1 and low 0 give 4294967296 units of 100 ns,
        // about 429.5 s.
        return static_cast<double>((static_cast<unsigned long long>(t.dwHighDateTime) << 32) |
                                   t.dwLowDateTime);
    };
    return (ticks(kernel) + ticks(user)) / 1e7; // 100 ns units
}

Launched::Launched(const std::wstring& commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    // CreateProcessW may write into its command-line buffer, so it gets a modifiable copy.
    std::wstring line = commandLine;
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr,
                        nullptr, &startup, &Info))
        Info = {};
}

Launched::~Launched() {
    if (!Info.hProcess)
        return;
    // The process is ended and awaited for up to 5 s before its handles are closed.
    TerminateProcess(Info.hProcess, 0);
    WaitForSingleObject(Info.hProcess, 5000);
    CloseHandle(Info.hThread);
    CloseHandle(Info.hProcess);
}

HWND Launched::Window() const {
    struct Search {
        DWORD Id;
        HWND Found;
    } search{Info.dwProcessId, nullptr};
    // The callback returns FALSE to stop at the first visible top-level window owned by the
    // process; a lambda without captures converts to the function pointer EnumWindows needs.
    EnumWindows(
        [](HWND window, LPARAM data) -> BOOL {
            auto* s = reinterpret_cast<Search*>(data);
            DWORD id = 0;
            GetWindowThreadProcessId(window, &id);
            if (id != s->Id || !IsWindowVisible(window))
                return TRUE;
            s->Found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.Found;
}

std::wstring ThisProgram() {
    wchar_t path[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, path, MAX_PATH);
    // On failure the length is 0 and the string comes back empty.
    return std::wstring(path, length);
}

} // namespace kalvera::bench
