// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The benchmark's hold on the game: the bench page calls kalvera_bench_keep_playing before
// every timer event, whose one or two ticks cannot take a piece through the board. It sets level 9,
// where the piece falls a row on every tick and the view is repainted each time, and empties the
// board whenever a new piece has come in, so that the game never ends: every piece falls through
// the board, locks and is followed by the next.

#include "game/Board.h"
#include "web/Hoofd.h"

#include <emscripten/emscripten.h>

namespace {

int32_t lastPiece = -1;

} // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void kalvera_bench_keep_playing() {
    using namespace kalvera;
    GameState& state = Hoofd().Game().State;
    state.Level = MaxLevel;
    if (state.PieceCount == lastPiece)
        return;
    lastPiece = state.PieceCount;
    for (int32_t c = 0; c < state.Width; ++c) {
        for (int32_t r = 0; r < BoardRows; ++r)
            state.Board.SetCell(c, r, static_cast<uint8_t>(FirstEmptyCode + (c + r) % 16));
    }
}
