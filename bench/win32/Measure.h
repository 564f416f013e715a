// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include <windows.h>

namespace kalvera::bench {

// Seconds on the performance counter.
double Seconds();
// CPU time, user and kernel, a process has used so far, in seconds.
double CpuSeconds(HANDLE process);

// A program started for measuring, ended when this goes.
class Launched {
public:
    explicit Launched(const std::wstring& commandLine);
    ~Launched();
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;

    bool Started() const { return Info.hProcess != nullptr; }
    HANDLE Process() const { return Info.hProcess; }
    // Its visible top-level window, or null while it has none.
    HWND Window() const;

private:
    PROCESS_INFORMATION Info{};
};

// The file name of this program, to start it again in another mode.
std::wstring ThisProgram();

} // namespace kalvera::bench
