#include "Thoofd.h"

#include "game/FormKeyDown.h"
#include "game/StatusText.h"

namespace kalvera {

Thoofd::Thoofd(RandomSource& random, HighScoreStore& store, Frontend& front)
    : front(front), Store(store), Game_(random, sets, *this) {}

void Thoofd::FormCreate() {
    LoadHighScores(Table, Store);
}

ViewCells Thoofd::View() const {
    return ComposeView(Game_.State);
}

void Thoofd::FormPaint() {
    PaintView();
}

void Thoofd::FormKeyDown(int32_t key) {
    switch (kalvera::FormKeyDown(Game_, key)) {
    case WindowAction::OpenMenu:
        front.OpenMenu(MenuPlace::ClientOrigin);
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
    UpdateStatus();
    UpdateTimer();
}

void Thoofd::FormContextMenu() {
    front.OpenMenu(MenuPlace::Pointer);
}

void Thoofd::Timer1Timer(bool active) {
    Active = active;
    if (active && Open == Dialog::None) {
        Game_.Tick();
        HandOver();
    }
    UpdateTimer();
}

void Thoofd::ActivationChanged(bool active) {
    Active = active;
    UpdateTimer();
}

void Thoofd::MenuClick(MenuItem item) {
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
    Game_.NewGame();
    UpdateTimer();
}

void Thoofd::Pause1Click() {
    // The menu's pause does what Enter does, and shows the pause screen at once; it leaves the
    // status line alone, as every menu action but a new game does.
    Game_.TogglePause();
    PaintView();
    UpdateTimer();
}

void Thoofd::Settings1Click() {
    ShowSettings();
}

void Thoofd::Viewhighscores1Click() {
    ShowHighScores(-1);
}

void Thoofd::Exit1Click() {
    front.SetTimer(false);
    TimerOn = false;
    front.CloseWindow();
}

void Thoofd::ShowSettings() {
    Open = Dialog::Settings;
    UpdateTimer();
    front.ShowSettings();
}

void Thoofd::SettingsClosed() {
    Open = Dialog::None;
    UpdateTimer();
}

void Thoofd::PaintView() {
    front.PaintView(View());
}

void Thoofd::UpdateStatus() {
    front.UpdateStatus(StatusText(Game_.State, sets.stb()));
}

void Thoofd::EnterHighScore() {
    const GameState& s = Game_.State;
    Ended = {s.Score, s.Width, s.Level, s.Lines, s.PieceCount};
    HandOverDue = true;
}

void Thoofd::HandOver() {
    if (!HandOverDue)
        return;
    HandOverDue = false;
    if (!Qualifies(Table, Ended.Score))
        return;
    Open = Dialog::Name;
    UpdateTimer();
    front.AskName(Ended.Score, txt);
}

void Thoofd::NameEntered(bool ok, const std::string& name) {
    txt = name;
    Open = Dialog::None;
    if (!ok) {
        UpdateTimer();
        return;
    }
    HighScoreEntry entry;
    SetEntryName(entry, name);
    entry.score = Ended.Score;
    entry.width = Ended.Width;
    entry.level = Ended.Level;
    entry.lines = Ended.Lines;
    entry.pieces = Ended.Pieces;
    const int32_t place = InsertHighScore(Table, entry);
    SaveHighScores(Table, Store);
    ShowHighScores(place);
}

void Thoofd::ShowHighScores(int32_t selected) {
    Open = Dialog::Table;
    UpdateTimer();
    front.ShowHighScores(MakeHighScoreRows(Table), selected);
}

void Thoofd::HighScoresClosed() {
    Open = Dialog::None;
    UpdateTimer();
}

bool Thoofd::TimerWanted() const {
    const GameState& s = Game_.State;
    return s.Running && !s.Paused && Active && Open == Dialog::None;
}

void Thoofd::UpdateTimer() {
    const bool wanted = TimerWanted();
    if (wanted != TimerOn) {
        TimerOn = wanted;
        front.SetTimer(wanted);
    }
}

} // namespace kalvera
