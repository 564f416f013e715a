// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Frontend.h"
#include "Pad.h"
#include "PopupMenu.h"
#include "SetsState.h"
#include "TickClock.h"
#include "WindowLayout.h"
#include "game/Game.h"
#include "scores/HighScoreTable.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <tuple>

namespace kalvera {

class HighScoreStore;

// The clock readings the timer's events carry: microseconds on a monotonic clock, from any
// origin. A driver that steps the game tick by tick adds TickPeriod to its reading each time.
inline constexpr int64_t ClockFrequency = 1'000'000;
inline constexpr int64_t TickPeriod = ClockFrequency / 1000 * TimerInterval;

// The main window's behaviour, without a toolkit: it owns the game, the settings it reads and
// the high-score table with its store, and turns the window's events into the game's commands
// and the front end's calls. A front end maps its toolkit's events to the calls below and
// carries out what Frontend asks; nothing else.
class Thoofd final : private GameWindow {
public:
    Thoofd(RandomSource& random, HighScoreStore& store, Frontend& front);

    // Start-up: loads the high-score table and paints the first view, the wall of grey blocks.
    void FormCreate();
    // A key went down (auto-repeats too); `key` is a code of the key table, 0 for any other.
    void FormKeyDown(int32_t key);
    // A right click in the window.
    void FormContextMenu();
    // The timer fired at the clock reading `now`: the ticks due since the last event run when
    // `active`, that is when the program is the active application and the main window its
    // active window. A timer's first event comes a period after it started, so it runs one
    // tick; from there the readings count the periods, a stall's backlog capped. The run stops
    // as soon as the timer is no longer wanted (the game ended, a dialog came up). Returns the
    // ticks run.
    int32_t Timer1Timer(int64_t now, bool active);
    // The program or the window became active or inactive.
    void ActivationChanged(bool active);

    // Where a pad's press goes now: the window, the popup menu or a dialog.
    PadPlace PadPlaceNow() const;
    // A pad's button went down, or repeats. In the window it runs the button's key through
    // FormKeyDown and returns None; with the menu or a dialog up it returns the move for the
    // front end to carry out there.
    PadMove PadPressed(PadButton button);
    // The pad that played went away: a running game pauses, so the piece does not fall unseen.
    void PadUnplugged();

    // The popup menu's items; MenuClosed when it closed without one.
    void MenuClick(MenuItem item);
    void MenuClosed();
    void Newgame1Click();
    void Pause1Click();
    void Settings1Click();
    void Viewhighscores1Click();
    void Exit1Click();

    // Another copy of the game changed the stored table: the table in memory follows it.
    void StoreChanged();

    // The dialogs report their closing. NameEntered gets the edit box's text whatever the
    // result, as the box keeps it for the next time; `ok` is true only for the Ok button.
    // SettingsClosed gets what the settings dialog's controls hold, by index of the list it was
    // shown; closing it takes the focus from its spin edits, which brings their values into
    // range. While a dialog is up the window takes no keys, clicks or menu items, as under a
    // modal dialog.
    void SettingsClosed(std::span<const SetsValue> values);
    void NameEntered(bool ok, const std::string& name);
    void HighScoresClosed();

    // Whether ticks could act now: a game in play, the window active and no dialog up. The
    // timer runs only then, so a waiting game costs nothing.
    bool TimerWanted() const;
    // Whether a dialog is up, or the popup menu, for a front end whose toolkit does not hold
    // the window's input under them by itself.
    bool DialogOpen() const { return open != Dialog::None; }
    bool MenuOpen() const { return menuOpen; }
    // Whether a game was started since the window was made.
    bool Played() const { return played; }

    const GameState& State() const { return game.State; }
    kalvera::Game& Game() { return game; }
    // The settings dialog's controls, and the settings the rules read.
    const SetsState& Sets() const { return sets; }
    const GameSettings& Settings() const { return sets.Settings(); }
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
    void OpenMenu(MenuPlace place);
    // The status line from the game state, as the window refreshes it after a key.
    void ShowStatus();
    // Tells the front end what changed in words: the announcements due since the last call,
    // and the view's description when it reads differently.
    void Tell();
    // Starts or stops the timer when TimerWanted changed.
    void UpdateTimer();
    // The ticks due at `now`; the first event since the timer started counts one period.
    int32_t TicksDue(int64_t now);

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
    bool menuOpen = false;
    bool played = false;
    bool active = false;
    bool timerOn = false;
    TickClock clock{ClockFrequency, TimerInterval};
    bool clockStarted = false;
    // What the front end last heard: a game started since, whether the game ran and was
    // paused, and what the view's words were made of (they are made again only when that
    // changes, not on every tick).
    bool startDue = false;
    bool wasRunning = false;
    bool wasPaused = false;
    std::optional<std::tuple<bool, bool, bool, int32_t, int32_t, int32_t>> describedOf;
};

} // namespace kalvera
