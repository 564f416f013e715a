#pragma once

#include "game/ClockRandom.h"
#include "game/Game.h"
#include "scores/HighScoreTable.h"

#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <memory>

class QAction;
class QLabel;
class QMenu;

namespace kalvera {

class HighScoreStore;
class Tsets;
class Tseths;
class Tviewhs;

// Reads the settings from the settings dialog once it exists; the defaults before that.
class SettingsLink final : public GameSettings {
public:
    const GameSettings* Dialog = nullptr;

    int32_t Method() const override { return Source().Method(); }
    bool Growth() const override { return Source().Growth(); }
    int32_t lvls() const override { return Source().lvls(); }
    bool nextlevel() const override { return Source().nextlevel(); }
    int32_t pieces() const override { return Source().pieces(); }
    int32_t stb() const override { return Source().stb(); }

private:
    const GameSettings& Source() const { return Dialog ? *Dialog : defaults; }
    PlainSettings defaults;
};

// The main window: owns the game and the high-score table, drives the game with its timer
// and turns keys into commands.
class Thoofd final : public QWidget, public GameWindow {
    Q_OBJECT

public:
    // `store` is where the high-score table lives; FormCreate loads it.
    explicit Thoofd(std::unique_ptr<HighScoreStore> store);
    ~Thoofd() override;

    // The dialogs are created after the main window; they are shown from here.
    void AttachDialogs(Tsets* settings, Tseths* newHighScore, Tviewhs* viewer);

    Game& game() { return Game_; }
    const HighScoreTable& HighScores() const { return Table; }
    QMenu* PopupMenu() const { return PopupMenu1; }
    QLabel* StatusPanel() const { return stb; }

    // Event handlers, by the names the game's documentation uses.
    void FormCreate();
    void FormKeyDown(int32_t key);
    void Timer1Timer();
    void UpdateStatus() override;
    void PaintView() override;
    void Newgame1Click();
    void Pause1Click();
    void Settings1Click();
    void Viewhighscores1Click();
    void Exit1Click();

    // GameWindow: what the rules ask of the window.
    void EnterHighScore() override;

    // Whether a tick may act: the application and this window are in front, no menu open.
    bool IsActiveForTicks() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void CreateMenu();
    // Runs the timer only while a tick could act, so a waiting game costs nothing.
    void UpdateTimer();
    void ShowSettings();

    ClockRandom Random_;
    SettingsLink Settings_;
    Game Game_;
    HighScoreTable Table;
    std::unique_ptr<HighScoreStore> Store;

    QPixmap im; // the tile sheet
    QLabel* stb = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer Timer1;

    Tsets* sets = nullptr;
    Tseths* seths = nullptr;
    Tviewhs* viewhs = nullptr;
};

// Maps a Qt key to the key code the game's key table uses; 0 for keys without an action.
int32_t KeyCodeOf(int qtKey);

} // namespace kalvera
