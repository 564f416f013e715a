// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Frontend.h"
#include "PopupMenu.h"
#include "SetsState.h"
#include "game/Game.h"
#include "scores/HighScoreTable.h"

#include <cstdint>
#include <string>

namespace kalvera {

class HighScoreStore;

// The main window's behaviour, without a toolkit: it owns the game, the settings it reads and
// the high-score table with its store, and turns the window's events into the game's commands
// and the front end's calls. A front end maps its toolkit's events to the calls below and
// carries out what Frontend asks; nothing else.
class Thoofd final : private GameWindow {
public:
    Thoofd(RandomSource& random, HighScoreStore& store, Frontend& front);

    // Start-up: loads the high-score table. The board already shows its wall of grey blocks.
    void FormCreate();
    // The window needs painting.
    void FormPaint();
    // A key went down (auto-repeats too); `key` is a code of the key table, 0 for any other.
    void FormKeyDown(int32_t key);
    // A right click in the window.
    void FormContextMenu();
    // The timer fired: one tick when `active`, that is when the program is the active
    // application and the main window its active window.
    void Timer1Timer(bool active);
    // The program or the window became active or inactive.
    void ActivationChanged(bool active);

    // The popup menu's items.
    void MenuClick(MenuItem item);
    void Newgame1Click();
    void Pause1Click();
    void Settings1Click();
    void Viewhighscores1Click();
    void Exit1Click();

    // Another copy of the game changed the stored table: the table in memory follows it.
    void StoreChanged();

    // The dialogs report their closing. NameEntered gets the edit box's text whatever the
    // result, as the box keeps it for the next time; `ok` is true only for the Ok button.
    // Closing the settings dialog takes the focus from its spin edits, which brings their
    // values into range. While a dialog is up the window takes no keys, clicks or menu items,
    // as under a modal dialog.
    void SettingsClosed();
    void NameEntered(bool ok, const std::string& name);
    void HighScoresClosed();

    // Whether ticks could act now: a game in play, the window active and no dialog up. The
    // timer runs only then, so a waiting game costs nothing.
    bool TimerWanted() const;

    const GameState& State() const { return game.State; }
    kalvera::Game& Game() { return game; }
    SetsState& Settings() { return sets; }
    const HighScoreTable& HighScores() const { return table; }
    // What the view shows now.
    ViewCells View() const;

private:
    enum class Dialog { None, Settings, Name, Table };

    // GameWindow: what the rules ask of the window.
    void PaintView() override;
    void UpdateStatus() override;
    void EnterHighScore() override;

    // The end of a game, once the command that ended it has returned.
    void HandOver();
    void ShowHighScores(int32_t selected);
    void ShowSettings();
    // Starts or stops the timer when TimerWanted changed.
    void UpdateTimer();

    Frontend& front;
    HighScoreStore& store;
    SetsState sets;
    kalvera::Game game;
    HighScoreTable table;
    std::string txt; // the name dialog's edit box, kept between games
    // The finished game as its entry records it, the score before any drop bonus; the name
    // comes with the dialog.
    HighScoreEntry ended;
    bool handOverDue = false;
    Dialog open = Dialog::None;
    bool active = false;
    bool timerOn = false;
};

} // namespace kalvera
