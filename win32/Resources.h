// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Resource ids shared by Kalvera.rc and the code.
#define IDB_TILES 101
