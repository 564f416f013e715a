// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Sim.h"

#include <iostream>

int main() {
    // Unties the C++ streams from C stdio, which speeds up reading long scripts.
    std::ios::sync_with_stdio(false);
    return kalvera::RunSim(std::cin, std::cout, std::cerr);
}
