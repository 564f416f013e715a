#include "Window.h"

#include "Invariants.h"

#include "game/StatusText.h"
#include "game/ViewCells.h"

namespace kalvera::soak {

void SoakWindow::PaintView() {
    const ViewCells view = ComposeView(*state);
    for (const uint8_t code : view) {
        if (!ViewCode(code) && Broken.empty())
            Broken = "the view shows code " + std::to_string(code);
    }
    if (state->Running && !state->Paused) {
        const uint8_t pivot =
            view[static_cast<std::size_t>(state->PieceX * BoardRows + state->PieceY)];
        if (pivot != state->PieceType + 34 && Broken.empty())
            Broken = "the view does not show the falling piece at its pivot";
    }
}

void SoakWindow::UpdateStatus() {
    status = StatusText(*state, settings.stb());
}

void SoakWindow::EnterHighScore() {
    GameOvers += 1;
    for (int32_t i = 0; i < 7; ++i) {
        if (state->Board.GetCell(state->ViewColumn + 2 + i, 0) != 105 + i && Broken.empty())
            Broken = "game over without its caption in the top row";
    }
    if (state->Running && Broken.empty())
        Broken = "game over with the game still running";
    if (!Qualifies(table, state->Score))
        return;
    HighScoreEntry entry;
    SetEntryName(entry, "soak");
    entry.score = state->Score;
    entry.width = state->Width;
    entry.level = state->Level;
    entry.lines = state->Lines;
    entry.pieces = state->PieceCount;
    InsertHighScore(table, entry);
    for (std::size_t i = 1; i < HighScoreCount; ++i) {
        if (table.Entries[i - 1].score < table.Entries[i].score && Broken.empty())
            Broken = "the high-score table is out of order";
    }
}

} // namespace kalvera::soak
