// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Relaunch.h"

#include "Measure.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvera::bench {

namespace {
const char* const StartVariable = "KALVERA_BENCH_START_NS";
}

int64_t StartTimeNs(char** argv) {
    if (const char* start = std::getenv(StartVariable))
        return std::strtoll(start, nullptr, 10);
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // Still one thread here, so setting the environment after the fork is safe.
        setenv(StartVariable, std::to_string(MonotonicNs()).c_str(), 1);
        execv("/proc/self/exe", argv);
        std::perror("exec");
        _exit(127);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) < 0) {
        std::perror("start");
        std::exit(1);
    }
    std::exit(WIFEXITED(status) ? WEXITSTATUS(status) : 1);
}

} // namespace kalvera::bench
