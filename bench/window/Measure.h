// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Clocks, process figures and event-loop helpers for the window benchmarks.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kalvera::bench {

// CLOCK_MONOTONIC in nanoseconds; the same clock across a fork and exec.
int64_t MonotonicNs();

// User plus system CPU seconds of this process, all its threads (getrusage).
double CpuSeconds();

// Resident memory of this process in MiB (VmRSS of /proc/self/status); 0 when unreadable.
double ResidentMiB();

double Median(std::vector<double> values);

// Runs the event loop for `ms` milliseconds.
void RunFor(int ms);

// Runs the event loop until `done` holds or `ms` milliseconds have passed; whether it held.
bool RunUntil(const std::function<bool()>& done, int ms);

// CPU use over a stretch of the event loop, as a percentage of one core.
struct CpuMeter {
    int64_t WallStart = MonotonicNs();
    double CpuStart = CpuSeconds();

    double Seconds() const;
    double Percent() const;
};

// One result line: "key=value" pairs separated by spaces, for bench/run-all.sh to gather.
class ResultLine {
public:
    ResultLine& Add(const std::string& key, double value, int decimals = 3);
    ResultLine& Add(const std::string& key, const std::string& value);
    void Print() const;

private:
    std::string text;
};

} // namespace kalvera::bench
