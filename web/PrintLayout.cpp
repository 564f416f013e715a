// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the core's layout as JSON, for the build to write into the page: fixed as it is, the
// page can set itself up from it while the module still loads.

#include "LayoutJson.h"

#include <cstdio>

int main() {
    // One line: the runtime prints stdout a line at a time.
    std::puts(kalvera::LayoutJson().c_str());
    return 0;
}
