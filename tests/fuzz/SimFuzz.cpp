// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The driver's script reader with the rules behind it, over any bytes: it ends with status 0 or
// 2 and never crashes.
#include "Sim.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

namespace {

// The ticks one input may ask for in all, so that each runs in milliseconds; the driver itself
// takes any count.
constexpr int64_t MaxTicks = 200000;

int64_t TicksAsked(const std::string& script) {
    std::istringstream lines(script);
    int64_t total = 0;
    for (std::string line; std::getline(lines, line);) {
        std::istringstream words(line);
        std::string command;
        std::string count;
        if (!(words >> command) || command != "tick")
            continue;
        int64_t n = 1;
        if (words >> count) {
            const auto [end, ec] = std::from_chars(count.data(), count.data() + count.size(), n);
            if (ec != std::errc() || end != count.data() + count.size() || n < 0)
                n = 0; // the driver stops at such a line
        }
        total += n;
        if (total > MaxTicks)
            break;
    }
    return total;
}

bool StartsWith(const std::string& text, const std::string& start) {
    return text.compare(0, start.size(), start) == 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string script(reinterpret_cast<const char*>(data), size);
    if (TicksAsked(script) > MaxTicks)
        return -1; // not worth keeping
    std::istringstream in(script);
    std::ostringstream out;
    std::ostringstream err;
    const int status = kalvera::RunSim(in, out, err);
    const std::string errors = err.str();
    const bool clean = status == 0 && errors.empty();
    const bool refused = status == 2 && StartsWith(errors, "kalvera-sim: line ") &&
                         errors.find('\n') == errors.size() - 1;
    if (!clean && !refused)
        std::abort();
    // Every line written is one whole dump.
    std::istringstream dumps(out.str());
    for (std::string line; std::getline(dumps, line);)
        if (!StartsWith(line, "{\"Running\":") || line.back() != '}')
            std::abort();
    return 0;
}
