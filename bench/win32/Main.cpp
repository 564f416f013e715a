// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows edition's benchmarks, one program with a mode per figure; bench/win32/run.sh
// runs them under Wine and gathers medians.
//
//   kalvera-bench-win32 start PROGRAM         time from start to PROGRAM's first frame
//   kalvera-bench-win32 play SECONDS          ticks per second and CPU at level 9
//   kalvera-bench-win32 wait SECONDS PROGRAM  PROGRAM's CPU while it waits
#include "PlayBench.h"
#include "StartBench.h"
#include "WaitBench.h"

#include <cstdlib>
#include <string>

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    const std::wstring mode = argc > 1 ? argv[1] : L"";
    HINSTANCE instance = GetModuleHandleW(nullptr);
    using namespace kalvera::bench;
    if (mode == L"start" && argc == 3)
        return RunStart(instance, std::wstring(L"\"") + argv[2] + L"\"");
    if (mode == L"play" && argc == 3)
        return RunPlay(instance, std::wcstod(argv[2], nullptr));
    if (mode == L"wait" && argc == 4)
        return RunWait(std::wstring(L"\"") + argv[3] + L"\"", std::wcstod(argv[2], nullptr));
    return 2;
}
