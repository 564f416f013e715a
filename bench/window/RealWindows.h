#pragma once

#include "scores/Kalvera3.h"
#include "scores/Kalvera4.h"
#include "ui/Kalvera1.h"
#include "ui/Kalvera2.h"

#include <functional>
#include <memory>

namespace kalvera::bench {

// What the main routine does before it makes the application object.
void PrepareApplication();

// The game's four windows, made in the main routine's order and linked as it links them.
// `mark` is called after each step with the step's name, for timing them.
struct RealWindows {
    explicit RealWindows(const std::function<void(const char*)>& mark = {});

    // Declared in the order of making, so they go in the reverse, as locals of main would.
    std::unique_ptr<Thoofd> hoofd;
    std::unique_ptr<Tsets> sets;
    std::unique_ptr<Tseths> seths;
    std::unique_ptr<Tviewhs> viewhs;
};

// Keeps the benchmarks' high-score file away from the user's own table: a fresh, empty data
// folder for this process.
class ScratchScores {
public:
    ScratchScores();
    ~ScratchScores();

private:
    struct Folder;
    std::unique_ptr<Folder> folder;
};

} // namespace kalvera::bench
