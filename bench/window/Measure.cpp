// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Measure.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <sys/resource.h>

namespace kalvera::bench {

int64_t MonotonicNs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    // Seconds are scaled to nanoseconds in 64 bits, which cannot overflow for any monotonic
    // reading.
    return static_cast<int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& tv) {
        return static_cast<double>(tv.tv_sec) + static_cast<double>(tv.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    // Reads one token at a time; each line that does not start with VmRSS: has its rest skipped.
    // The value is given in kB, hence the division by 1024.
    while (status >> key) {
        if (key == "VmRSS:") {
            double kib = 0;
            status >> kib;
            return kib / 1024;
        }
        status.ignore(1 << 16, '\n');
    }
    return 0;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    // nth_element puts the upper middle value at mid with none larger before it, so for an even
    // count the lower middle is the largest of the first half: {4,1,3,2} gives 3 and 2, and a
    // median of 2.5.
    const auto mid = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), mid, values.end());
    if (values.size() % 2 == 1)
        return *mid;
    return (*mid + *std::max_element(values.begin(), mid)) / 2;
}

void RunFor(int ms) {
    QEventLoop loop;
    // A nested loop that a precise single-shot timer quits; every event of the application is
    // delivered while it runs.
    QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

bool RunUntil(const std::function<bool()>& done, int ms) {
    // done is tested before the deadline, so a condition that already holds returns true at once;
    // polling in 5 ms slices can overrun `ms` by about one slice.
    const int64_t end = MonotonicNs() + int64_t{ms} * 1'000'000;
    while (!done()) {
        if (MonotonicNs() >= end)
            return false;
        RunFor(5);
    }
    return true;
}

double CpuMeter::Seconds() const {
    return static_cast<double>(MonotonicNs() - WallStart) / 1e9;
}

double CpuMeter::Percent() const {
    const double wall = Seconds();
    // A zero span gives 0 instead of a division by zero.
    return wall > 0 ? (CpuSeconds() - CpuStart) / wall * 100 : 0;
}

ResultLine& ResultLine::Add(const std::string& key, double value, int decimals) {
    char number[64];
    // Fixed-point with `decimals` places: 12.3456 with 2 gives "12.35".
    std::snprintf(number, sizeof number, "%.*f", decimals, value);
    return Add(key, std::string(number));
}

ResultLine& ResultLine::Add(const std::string& key, const std::string& value) {
    if (!text.empty())
        text += ' ';
    text += key + '=' + value;
    return *this;
}

void ResultLine::Print() const {
    std::printf("%s\n", text.c_str());
    // Flushed so the line reaches a reader on a pipe right away, not when the buffer fills.
    std::fflush(stdout);
}

} // namespace kalvera::bench
