// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <iosfwd>

namespace kalvera {

// Plays a script of driver commands (random, key, tick, set, menu, dump) against the rules,
// starting as the main window starts. Returns the exit status: 0 at the end of input, 2 at
// the first bad line, after a message on `err`.
int RunSim(std::istream& in, std::ostream& out, std::ostream& err);

} // namespace kalvera
