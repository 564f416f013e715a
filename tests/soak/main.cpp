// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// kalvera-soak SEED LIMIT: plays random sessions on the rules from SEED, checking the game's
// invariants after every command, until LIMIT: a number of commands, or a time such as 30s,
// 10m or 2h. Stops at the first broken invariant with the seed, the command's number and a
// kalvera-sim script that replays the game up to it; exits 1 then, 2 on bad arguments.
#include "Session.h"

#include <charconv>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

struct Limit {
    // A count of 0 means the run is limited by time instead.
    int64_t Commands = 0; // 0: by time
    std::chrono::seconds Time{0};
};

bool ParseNumber(std::string_view text, uint64_t& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number: an empty string, trailing characters or a value that
    // overflows uint64 are all rejected.
    return ec == std::errc() && end == text.data() + text.size();
}

bool ParseLimit(std::string_view text, Limit& limit) {
    // The suffixes s, m and h multiply by 1, 60 and 3600 seconds, so "10m" becomes 600 seconds.
    constexpr std::pair<char, int64_t> Units[] = {{'s', 1}, {'m', 60}, {'h', 3600}};
    for (const auto& [unit, seconds] : Units) {
        uint64_t n = 0;
        if (!text.empty() && text.back() == unit &&
            ParseNumber(text.substr(0, text.size() - 1), n)) {
            limit.Time = std::chrono::seconds(static_cast<int64_t>(n) * seconds);
            // A duration of zero is rejected. A text with an unknown suffix falls through to the
            // plain-number parse below and fails there.
            return n > 0;
        }
    }
    uint64_t n = 0;
    // A bare number is a command count and must be greater than zero.
    if (!ParseNumber(text, n) || n == 0)
        return false;
    limit.Commands = static_cast<int64_t>(n);
    return true;
}

void Report(std::ostream& out, uint64_t seed, const kalvera::soak::Figures& f, double seconds) {
    out << "kalvera-soak: seed " << seed << ": " << f.Commands << " commands in " << seconds
        << " s, " << f.Games << " games, " << f.GameOvers << " game overs, " << f.Pieces
        << " pieces; widest board " << f.WidestBoard << ", highest level " << f.HighestLevel
        << ", most lines in a game " << f.MostLines << ", top score " << f.TopScore << std::endl;
}

} // namespace

int main(int argc, char** argv) {
    uint64_t seed = 0;
    Limit limit;
    if (argc != 3 || !ParseNumber(argv[1], seed) || !ParseLimit(argv[2], limit)) {
        std::cerr << "usage: kalvera-soak SEED COMMANDS|SECONDSs|MINUTESm|HOURSh\n";
        return 2;
    }
    kalvera::soak::Session session(seed);
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&start] {
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    auto nextProgress = start + std::chrono::minutes(1);
    for (;;) {
        const kalvera::soak::Figures& f = session.Totals();
        // A count limit stops as soon as it is reached. A time limit reads the clock only when the
        // command count is a multiple of 4096, including 0, so a run can overrun by up to 4095
        // commands.
        if (limit.Commands > 0 ? f.Commands >= limit.Commands
                               : f.Commands % 4096 == 0 && Clock::now() - start >= limit.Time)
            break;
        const std::string broken = session.Step();
        if (!broken.empty()) {
            // Named after the seed and written to the working directory, replacing any earlier
            // file of that name.
            const std::string file = "kalvera-soak-" + std::to_string(seed) + ".sim";
            std::ofstream(file) << session.ReplayScript();
            // `f` already counts the failing command, so rerunning with this number as the limit
            // runs exactly up to it and fails at it again.
            std::cerr << "kalvera-soak: seed " << seed << ", command " << f.Commands << " ("
                      << session.LastCommand() << "): " << broken << "\n"
                      << "kalvera-soak: the game so far replays with kalvera-sim < " << file
                      << "; this run again: kalvera-soak " << seed << " " << f.Commands << "\n";
            Report(std::cerr, seed, f, elapsed());
            return 1;
        }
        // Progress is reported at most once a minute, again only at multiples of 4096 commands,
        // and not once the time limit has passed.
        if (limit.Commands == 0 && f.Commands % 4096 == 0 && Clock::now() >= nextProgress &&
            Clock::now() - start < limit.Time) {
            Report(std::cout, seed, f, elapsed());
            // The next report time advances by a minute from the schedule rather than from now.
            nextProgress += std::chrono::minutes(1);
        }
    }
    Report(std::cout, seed, session.Totals(), elapsed());
    std::cout << "kalvera-soak: nothing broken\n";
    return 0;
}
