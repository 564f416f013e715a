// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kalvera::bench {

// When this process started, on the monotonic clock. The first call in a fresh process runs
// the same program again as a child, noting the clock just before its exec, waits for it and
// exits with its status; in the child it returns that time. So a start-up figure covers the
// loading of the libraries and everything before main too.
int64_t StartTimeNs(char** argv);

} // namespace kalvera::bench
