// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SetsState.h"

#include "SpinEdit.h"

namespace kalvera {

int32_t SetsState::lvls() const {
    return SpinEditValue(lvlsText, lvlsRange);
}

int32_t SetsState::pieces() const {
    return SpinEditValue(piecesText, piecesRange);
}

} // namespace kalvera
