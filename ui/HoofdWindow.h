// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Frontend.h"
#include "core/Thoofd.h"
#include "game/ClockRandom.h"

#include <QElapsedTimer>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

class QLabel;
class QMenu;

namespace kalvera {

class Announcer;
class GameView;
class HighScoreStore;
class SetsDialog;
class SethsDialog;
class ViewhsDialog;

// The main window in Qt: the core's front end. It maps Qt's keys, clicks, activation and timer
// to the core's calls and carries out what the core asks: painting tiles, the status panel, the
// menu and the dialogs, which run modally.
class HoofdWindow final : public QWidget, private Frontend {
    Q_OBJECT

public:
    // `store` is where the high-score table lives; FormCreate loads it.
    explicit HoofdWindow(std::unique_ptr<HighScoreStore> store);
    ~HoofdWindow() override;

    // The dialogs are created after the main window; they are shown from here.
    void AttachDialogs(SetsDialog* settings, SethsDialog* newHighScore, ViewhsDialog* viewer);

    Thoofd& Core() { return hoofd; }
    Game& game() { return hoofd.Game(); }
    QMenu* PopupMenu() const { return PopupMenu1; }
    QLabel* StatusPanel() const { return stb; }
    const QTimer& Timer() const { return Timer1; }

    // Whether the program is the active application and this its active window: ticks act
    // only then. An open popup menu leaves this window the active one.
    bool IsActiveForTicks() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Frontend.
    void PaintView(const ViewCells& view) override;
    void UpdateStatus(const std::string& text) override;
    void OpenMenu(MenuPlace place) override;
    void ShowSettings(const SetsControls& controls) override;
    void AskName(int32_t score, const std::string& name) override;
    void ShowHighScores(const HighScoreRows& rows, int32_t selected) override;
    void SetTimer(bool running) override;
    void CloseWindow() override;
    void DescribeView(const std::string& text) override;
    void Announce(const std::string& text) override;

    void CreateMenu();
    // After a dialog: the keys go to the game again.
    void ReturnFocus();
    void ActivationChanged();

    ClockRandom random;
    std::unique_ptr<HighScoreStore> store;
    Thoofd hoofd;

    // What the view shows: every change of the game reaches it through PaintView.
    ViewCells shown{};
    QPixmap im; // the tile sheet
    QLabel* stb = nullptr;
    GameView* view = nullptr;
    Announcer* said = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPoint pointer; // of the last right click
    QTimer Timer1;
    QElapsedTimer clock; // the readings Timer1's events carry

    SetsDialog* sets = nullptr;
    SethsDialog* seths = nullptr;
    ViewhsDialog* viewhs = nullptr;
};

// Maps a Qt key to the key code the game's key table uses; 0 for keys without an action.
int32_t KeyCodeOf(int qtKey);

} // namespace kalvera
