// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WaitBench.h"

#include "Measure.h"

#include <cstdio>

#include <windows.h>

namespace kalvera::bench {

namespace {

// Sleep takes whole milliseconds, so any fraction of a millisecond in `seconds` is cut off.
void Idle(double seconds) {
    Sleep(static_cast<DWORD>(seconds * 1000));
}

// The share of one core the program used over `seconds` from now, in percent.
double CpuPercent(const Launched& program, double seconds) {
    // The CPU used is divided by the measured wall time, not by `seconds`, so any Sleep overshoot
    // is counted: 0.05 CPU seconds over 2.0 wall seconds gives 2.5.
    const double cpu = CpuSeconds(program.Process());
    const double start = Seconds();
    Idle(seconds);
    return (CpuSeconds(program.Process()) - cpu) / (Seconds() - start) * 100;
}

void Key(HWND window, WPARAM key) {
    // Posted rather than sent, the press and release queue behind the program's other input; the
    // key-up's lParam sets the previous-state and transition bits that a real release carries.
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

} // namespace

int RunWait(const std::wstring& commandLine, double seconds) {
    Launched program(commandLine);
    HWND window = nullptr;
    // Polls every 10 ms, at most 3000 times (about 30 s), and gives up early once the program no
    // longer reports itself started.
    for (int i = 0; i < 3000 && program.Started() && !window; ++i) {
        Sleep(10);
        window = program.Window();
    }
    if (!window)
        return 1;
    Idle(1); // start-up settles
    std::printf("state=before-game cpu_percent=%.3f\n", CpuPercent(program, seconds));
    Key(window, VK_SPACE);
    Key(window, VK_RETURN);
    Idle(0.5);
    std::printf("state=paused cpu_percent=%.3f\n", CpuPercent(program, seconds));
    return 0;
}

} // namespace kalvera::bench
