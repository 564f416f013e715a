// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Thoofd.h"

#include "GameWords.h"

#include "game/KeyTable.h"
#include "game/StatusText.h"

#include <utility>

namespace kalvera {

Thoofd::Thoofd(RandomSource& random, HighScoreStore& store, Frontend& front)
    : front(front), store(store), game(random, sets.Settings(), *this) {}

void Thoofd::FormCreate() {
    LoadHighScores(table, store);
    PaintView();
    Tell();
}

ViewCells Thoofd::View() const {
    return ComposeView(game.State);
}

void Thoofd::FormKeyDown(int32_t key) {
    if (open != Dialog::None)
        return;
    switch (RunKeyTable(game, key)) {
    case WindowAction::OpenMenu:
        OpenMenu(MenuPlace::ClientOrigin);
        break;
    case WindowAction::ShowSettings:
        ShowSettings();
        break;
    case WindowAction::None:
        break;
    }
    // A game that ended under this key asks for the name before the key's own repaint, as a
    // dialog run from inside the command would have.
    HandOver();
    PaintView();
    ShowStatus();
    UpdateTimer();
}

void Thoofd::FormContextMenu() {
    if (open == Dialog::None)
        OpenMenu(MenuPlace::Pointer);
}

void Thoofd::OpenMenu(MenuPlace place) {
    menuOpen = true;
    front.OpenMenu(place);
}

void Thoofd::MenuClosed() {
    menuOpen = false;
}

int32_t Thoofd::Timer1Timer(int64_t now, bool active) {
    this->active = active;
    int32_t ran = 0;
    if (active && open == Dialog::None) {
        // A tick that ends the game leaves the timer unwanted: the ticks still due go with it.
        for (int32_t due = TicksDue(now); due > 0 && TimerWanted(); --due) {
            game.Tick();
            ++ran;
            HandOver();
        }
    }
    UpdateTimer();
    return ran;
}

int32_t Thoofd::TicksDue(int64_t now) {
    if (!clockStarted) {
        clock.Start(now - TickPeriod);
        clockStarted = true;
    }
    return clock.Due(now);
}

void Thoofd::ActivationChanged(bool active) {
    this->active = active;
    UpdateTimer();
}

PadPlace Thoofd::PadPlaceNow() const {
    if (open != Dialog::None)
        return PadPlace::Dialog;
    return menuOpen ? PadPlace::Menu : PadPlace::Window;
}

PadMove Thoofd::PadPressed(PadButton button) {
    if (PadPlaceNow() != PadPlace::Window)
        return PadMoveOf(button);
    if (const int32_t key = PadKey(button, game.State))
        FormKeyDown(key);
    return PadMove::None;
}

void Thoofd::PadUnplugged() {
    const GameState& s = game.State;
    // Under a dialog the game stands still too, but it would run on once the dialog closed.
    if (s.Running && !s.Paused)
        Pause1Click();
}

void Thoofd::MenuClick(MenuItem item) {
    menuOpen = false;
    if (open != Dialog::None)
        return;
    switch (item) {
    case MenuItem::Newgame1:
        Newgame1Click();
        break;
    case MenuItem::Pause1:
        Pause1Click();
        break;
    case MenuItem::Settings1:
        Settings1Click();
        break;
    case MenuItem::Viewhighscores1:
        Viewhighscores1Click();
        break;
    case MenuItem::Exit1:
        Exit1Click();
        break;
    case MenuItem::N1:
        break;
    }
}

void Thoofd::Newgame1Click() {
    game.NewGame();
    UpdateTimer();
}

void Thoofd::Pause1Click() {
    // The menu's pause does what Enter does, and shows the pause screen at once; it leaves the
    // status line alone, as every menu action but a new game does.
    game.TogglePause();
    PaintView();
    UpdateTimer();
}

void Thoofd::Settings1Click() {
    ShowSettings();
}

void Thoofd::Viewhighscores1Click() {
    // Another copy of the game may have stored a score since.
    LoadHighScores(table, store);
    ShowHighScores(-1);
}

void Thoofd::Exit1Click() {
    front.SetTimer(false);
    timerOn = false;
    front.CloseWindow();
}

void Thoofd::StoreChanged() {
    LoadHighScores(table, store);
}

void Thoofd::ShowSettings() {
    open = Dialog::Settings;
    UpdateTimer();
    front.ShowSettings(sets.Controls());
}

void Thoofd::SettingsClosed(std::span<const SetsValue> values) {
    if (open != Dialog::Settings)
        return;
    sets.Close(values);
    open = Dialog::None;
    UpdateTimer();
}

void Thoofd::PaintView() {
    front.PaintView(View());
}

void Thoofd::UpdateStatus() {
    // The rules refresh the status line of their own accord only as a game starts; the window
    // refreshes it after each key through ShowStatus. It is how a game's start is seen.
    startDue = played = true;
    ShowStatus();
}

void Thoofd::ShowStatus() {
    front.UpdateStatus(StatusText(game.State, sets.Settings().stb()));
}

void Thoofd::EnterHighScore() {
    // Only recorded here: the dialogs follow once the command that ended the game returned,
    // so no rule ever waits on a player. The drop bonus is added after this point.
    const GameState& s = game.State;
    ended.score = s.Score;
    ended.width = s.Width;
    ended.level = s.Level;
    ended.lines = s.Lines;
    ended.pieces = s.PieceCount;
    handOverDue = true;
}

void Thoofd::HandOver() {
    if (!handOverDue)
        return;
    handOverDue = false;
    // The table as it is stored now: another copy of the game may have stored scores since.
    LoadHighScores(table, store);
    if (!Qualifies(table, ended.score))
        return;
    open = Dialog::Name;
    UpdateTimer();
    front.AskName(ended.score, txt);
}

void Thoofd::NameEntered(bool ok, const std::string& name) {
    if (open != Dialog::Name)
        return;
    txt = name;
    open = Dialog::None;
    if (!ok) {
        UpdateTimer();
        return;
    }
    HighScoreEntry entry = ended;
    SetEntryName(entry, name);
    const int32_t place = RecordHighScore(table, entry, store);
    if (place >= 0)
        front.Announce(HighScoreWords(place));
    ShowHighScores(place);
}

void Thoofd::ShowHighScores(int32_t selected) {
    open = Dialog::Table;
    UpdateTimer();
    front.ShowHighScores(MakeHighScoreRows(table), selected);
}

void Thoofd::HighScoresClosed() {
    if (open != Dialog::Table)
        return;
    open = Dialog::None;
    UpdateTimer();
}

bool Thoofd::TimerWanted() const {
    const GameState& s = game.State;
    return s.Running && !s.Paused && active && open == Dialog::None;
}

void Thoofd::Tell() {
    const GameState& s = game.State;
    if (startDue)
        front.Announce(GameStartedWords);
    else if (wasRunning && !s.Running)
        front.Announce(GameOverWords(s.Score));
    else if (s.Running && s.Paused != wasPaused)
        front.Announce(s.Paused ? GamePausedWords : GameResumedWords);
    startDue = false;
    wasRunning = s.Running;
    wasPaused = s.Paused;
    const auto of = std::tuple(s.Running, s.Paused, played, s.Score, s.Lines, s.Width);
    if (of != describedOf) {
        describedOf = of;
        front.DescribeView(ViewDescription(s, played));
    }
}

void Thoofd::UpdateTimer() {
    // Every command ends here, so a game that any of them started is heard: a game that ends
    // is heard before any dialog its end brings up.
    Tell();
    const bool wanted = TimerWanted();
    if (wanted != timerOn) {
        timerOn = wanted;
        // Either way the clock starts afresh with the timer's next first event.
        clockStarted = false;
        front.SetTimer(wanted);
    }
}

} // namespace kalvera
