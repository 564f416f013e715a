// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FaultSaver.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <string>
#include <vector>

namespace kalvera::test {

// Starts one copy of fault-saver, beside the test program, per argument list, all at once, and
// waits for them; true when every one exited with 0 within a minute.
#ifdef _WIN32
inline bool RunSavers(const std::vector<std::vector<std::string>>& arguments) {
    // The saver executable is found next to the running test binary, by taking the directory of
    // its own path and appending SaverProgram and ".exe".
    char self[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, self, MAX_PATH);
    std::string program(self, length);
    program = program.substr(0, program.find_last_of("\\/") + 1) + SaverProgram + ".exe";
    std::vector<PROCESS_INFORMATION> savers;
    bool saved = true;
    // Every argument is wrapped in quotes, so a path with spaces stays a single argument.
    for (const std::vector<std::string>& args : arguments) {
        std::string command = "\"" + program + "\"";
        for (const std::string& arg : args) {
            command += " \"" + arg + "\"";
        }
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION process{};
        // If one start fails, no further savers are started, but the ones already running are
        // still waited on and their handles closed below.
        if (!CreateProcessA(program.c_str(), command.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            nullptr, &startup, &process)) {
            saved = false;
            break;
        }
        savers.push_back(process);
    }
    for (const PROCESS_INFORMATION& process : savers) {
        DWORD code = 1;
        // saved is placed last so that each process is still waited on and closed after an earlier
        // failure; a timeout, an unreadable exit code or a nonzero code each makes saved false.
        saved = WaitForSingleObject(process.hProcess, 60000) == WAIT_OBJECT_0 &&
                GetExitCodeProcess(process.hProcess, &code) && code == 0 && saved;
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    return saved;
}
#else
inline bool RunSavers(const std::vector<std::vector<std::string>>& arguments) {
    // On Linux, /proc/self/exe links to the running binary, so the saver is looked up in the same
    // directory.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string program = self.substr(0, self.find_last_of('/') + 1) + SaverProgram;
    std::vector<pid_t> savers;
    bool saved = true;
    // The arguments are copied by value so that data() can give posix_spawn the mutable char
    // pointers it needs for argv.
    for (std::vector<std::string> args : arguments) {
        std::vector<char*> argv = {program.data()};
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        // posix_spawn needs argv to end with a null pointer; passing environ gives each saver this
        // process's environment.
        argv.push_back(nullptr);
        pid_t pid = 0;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ) != 0) {
            saved = false;
            break;
        }
        savers.push_back(pid);
    }
    for (const pid_t pid : savers) {
        int status = 0;
        // A saver counts only if it exited normally with status 0; saved is placed last so that
        // every child is reaped even after a failure.
        saved = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
                saved;
    }
    return saved;
}
#endif

} // namespace kalvera::test
