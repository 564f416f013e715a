/*
 * Takes a finished game to the high-score table through two modal dialogs. EnterHighScore checks
 * that the score qualifies, shows it in the name dialog and, only on Ok, builds an entry from the
 * game state, inserts it, saves the table and hands it to ShowHighScores. Names cross both ways as
 * 8-bit text of the local code page, so what is stored reads back as it was typed.
 */
#include "EnterHighScore.h"

#include "Kalvera3.h"
#include "Kalvera4.h"
#include "game/GameState.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>

namespace kalvera {
namespace {

// Stored names are 8-bit text of the system's code page; bytes that do not decode show as
// replacement characters.
QString NameText(const HighScoreEntry& entry) {
    return QString::fromLocal8Bit(QByteArray::fromStdString(EntryName(entry)));
}

} // namespace

void EnterHighScore(const GameState& state, HighScoreTable& table, HighScoreStore& store,
                    Tseths& seths, Tviewhs& viewhs) {
    // A score that does not qualify leaves without showing any dialog.
    if (!Qualifies(table, state.Score)) {
        return;
    }
    seths.sl->setText(QString::number(state.Score));
    if (seths.exec() != QDialog::Accepted) {
        return;
    }
    HighScoreEntry entry;
    // The name is stored as local 8-bit bytes, the encoding NameText decodes on display.
    SetEntryName(entry, seths.txt->text().toLocal8Bit().toStdString());
    entry.score = state.Score;
    entry.width = state.Width;
    entry.level = state.Level;
    entry.lines = state.Lines;
    entry.pieces = state.PieceCount;
    InsertHighScore(table, entry);
    // The table is saved before the viewer opens, so the entry is on disk even if the viewer is
    // then closed.
    SaveHighScores(table, store);
    ShowHighScores(table, viewhs);
}

void ShowHighScores(const HighScoreTable& table, Tviewhs& viewhs) {
    viewhs.lv->clear();
    // Every slot is listed, empty ones included, ranked from 1.
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const HighScoreEntry& entry = table.Entries[i];
        viewhs.AddRow({QString::number(i + 1), NameText(entry), QString::number(entry.score),
                       QString::number(entry.width), QString::number(entry.level),
                       QString::number(entry.lines), QString::number(entry.pieces)});
    }
    viewhs.exec();
}

} // namespace kalvera
