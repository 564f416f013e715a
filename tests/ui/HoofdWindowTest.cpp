// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/HoofdWindow.h"
#include "WidgetInput.h"
#include "core/NoStore.h"
#include "game/KeyTable.h"
#include "game/StatusText.h"
#include "game/ViewCells.h"
#include "ui/PaintView.h"
#include "ui/SetsDialog.h"
#include "widgets/RadioGroup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <gtest/gtest.h>

namespace kalvera {
namespace {

class HoofdWindowTest : public testing::Test {
protected:
    // hoofd is declared before sets and so is built first, which gives the dialog a constructed
    // parent; only the settings dialog is attached.
    HoofdWindowTest() : hoofd(std::make_unique<NoStore>()), sets(&hoofd) {
        hoofd.AttachDialogs(&sets, nullptr, nullptr);
        ShowActive(hoofd);
    }
    // Hides any menu a test left open and flushes the pending events before the window and dialog
    // are destroyed.
    ~HoofdWindowTest() override {
        hoofd.PopupMenu()->hide();
        QApplication::processEvents();
    }

    // Sends only a press, straight to the window, without going through focus handling.
    void Press(int qtKey) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QApplication::sendEvent(&hoofd, &press);
    }
    const GameState& State() { return hoofd.game().State; }
    QString Status() const { return hoofd.StatusPanel()->text(); }

    HoofdWindow hoofd;
    SetsDialog sets;
};

TEST(KeyCodes, QtKeysMapToTheKeyTable) {
    // Return and Enter share the code 13. Keys the table does not know, such as A, Alt and F4, map
    // to 0.
    const std::pair<int, int32_t> cases[] = {
        {Qt::Key_Return, 13}, {Qt::Key_Enter, 13}, {Qt::Key_Shift, 16}, {Qt::Key_Control, 17},
        {Qt::Key_Escape, 27}, {Qt::Key_Space, 32}, {Qt::Key_Left, 37},  {Qt::Key_Up, 38},
        {Qt::Key_Right, 39},  {Qt::Key_Down, 40},  {Qt::Key_F2, 113},   {Qt::Key_F3, 114},
        {Qt::Key_A, 0},       {Qt::Key_Alt, 0},    {Qt::Key_F4, 0},
    };
    for (const auto& [qtKey, code] : cases)
        EXPECT_EQ(KeyCodeOf(qtKey), code) << qtKey;
}

TEST_F(HoofdWindowTest, StartsWithTheWallAndTheInitialCaption) {
    EXPECT_EQ(hoofd.windowTitle(), "Kalvera v0.04 by Tolvane");
    EXPECT_EQ(hoofd.size(), QSize(220, 320));
    EXPECT_EQ(hoofd.minimumSize(), hoofd.maximumSize());
    EXPECT_EQ(Status(), InitialCaption);
    EXPECT_FALSE(State().Running);
    // The start-up wall: a board of 165 bytes, all zero.
    EXPECT_EQ(State().Board.Bytes(), std::vector<uint8_t>(165, 0));
}

TEST_F(HoofdWindowTest, KeysDriveTheGame) {
    Press(Qt::Key_Space);
    ASSERT_TRUE(State().Running);
    EXPECT_EQ(State().PieceCount, 1);
    EXPECT_EQ(Status(), "Score:0 Lines:0 Width:11");

    Press(Qt::Key_Left);
    // The piece starts at column 5: Left takes it to 4, and two Rights to 6.
    EXPECT_EQ(State().PieceX, 4);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    EXPECT_EQ(State().PieceX, 6);
    Press(Qt::Key_Down);
    EXPECT_EQ(State().PieceY, 2);
    EXPECT_EQ(State().Score, 1);
    Press(Qt::Key_Shift); // drop without locking: the width is added
    // Shift adds the board width (11) to the score: 1 + 11 = 12. Control adds 11 more, giving 23.
    EXPECT_EQ(State().Score, 12);
    EXPECT_EQ(State().PieceCount, 1);
    Press(Qt::Key_Control); // drop and lock: the next piece comes in
    EXPECT_EQ(State().PieceCount, 2);
    EXPECT_EQ(State().Score, 23);
    Press(Qt::Key_Return);
    EXPECT_TRUE(State().Paused);
    Press(Qt::Key_Enter);
    EXPECT_FALSE(State().Paused);
    Press(Qt::Key_F2);
    // F2 starts over, with a fresh first piece and a score of 0.
    EXPECT_EQ(State().PieceCount, 1);
    EXPECT_EQ(State().Score, 0);
}

TEST_F(HoofdWindowTest, ScrollsTheViewBeforeAGame) {
    Press(Qt::Key_Left);
    EXPECT_EQ(State().ViewColumn, 10);
    Press(Qt::Key_Right);
    Press(Qt::Key_Right);
    // Trace: Left moves the view from its start to 10; the two Rights pass 0 on the way to 1, so
    // the view column wraps at the width of 11.
    EXPECT_EQ(State().ViewColumn, 1);
}

TEST_F(HoofdWindowTest, AnyKeyRefreshesTheStatusInTheChosenFormat) {
    Press(Qt::Key_A);
    EXPECT_EQ(Status(), "Score:0 Lines:0 Width:11");
    // F3 shows the settings; the status format chosen there shows as the dialog closes.
    QTimer::singleShot(0, &sets, [this] {
        sets.findChild<RadioGroup*>("stb")->SetItemIndex(1);
        sets.accept();
    });
    Press(Qt::Key_F3);
    EXPECT_EQ(Status(), "[0,0,0,11,0]");
    Press(Qt::Key_F4);
    EXPECT_EQ(Status(), "[0,0,0,11,0]");
}

TEST_F(HoofdWindowTest, EscOpensTheMenuAtTheClientOrigin) {
    Press(Qt::Key_Escape);
    QMenu* menu = hoofd.PopupMenu();
    ASSERT_TRUE(menu->isVisible());
    // The menu opens at the window's client origin, mapped to screen coordinates.
    EXPECT_EQ(menu->pos(), hoofd.mapToGlobal(QPoint(0, 0)));
    QStringList captions;
    for (const QAction* action : menu->actions())
        captions << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(captions, QStringList({"&New game [F2/Space]", "&Pause [Enter]", "&Settings... [F3]",
                                     "&View high scores...", "-", "E&xit"}));
    // The core is told when the menu goes away without an item.
    EXPECT_TRUE(hoofd.Core().MenuOpen());
    menu->hide();
    EXPECT_FALSE(hoofd.Core().MenuOpen());
}

// The timer's own ticks: nothing while the settings are up, on while the menu is open.
TEST_F(HoofdWindowTest, TicksStandStillWhileTheSettingsAreOpenButNotUnderTheMenu) {
    Press(Qt::Key_Space);
    ASSERT_TRUE(hoofd.IsActiveForTicks());
    const QTimer* timer = &hoofd.Timer();
    ASSERT_TRUE(timer->isActive());
    // Lets about 100 ms of events run; that is long enough for the fall timer to tick at least
    // once when it is running.
    const auto waitTicks = [] {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 100)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    };

    bool runningInside = true;
    int32_t ticksInside = -1;
    QTimer::singleShot(0, &sets, [&] {
        // Measured inside the modal loop of the settings dialog, so both checks see the state
        // while the dialog is open.
        const int32_t before = State().FallTicks;
        waitTicks();
        ticksInside = State().FallTicks - before;
        runningInside = timer->isActive();
        sets.accept();
    });
    Press(Qt::Key_F3); // shows the dialog modally until the shot above closes it
    EXPECT_EQ(ticksInside, 0);
    EXPECT_FALSE(runningInside);
    // The window is made active again after the dialog closes, before Esc opens the menu.
    ASSERT_TRUE(ShowActive(hoofd));

    Press(Qt::Key_Escape);
    ASSERT_TRUE(hoofd.PopupMenu()->isVisible());
    waitTicks();
    EXPECT_TRUE(hoofd.IsActiveForTicks());
    EXPECT_TRUE(timer->isActive());
}

TEST_F(HoofdWindowTest, IsAFixedFrameWithACloseBoxThatCannotBeMaximised) {
    const Qt::WindowFlags flags = hoofd.windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    // Only the plain Window type keeps the frame on the taskbar.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Window) << "kept on the taskbar";
    EXPECT_EQ(hoofd.minimumSize(), hoofd.maximumSize());
}

// Every 20 x 20 cell of the window must be the sheet's tile for what the rules composed.
void ExpectViewPainted(HoofdWindow& hoofd) {
    // Grabs the window and compares each cell with the sheet tile for what ComposeView returns.
    // The sheet is 16 tiles wide, so tile 35 is found at column 3, row 2. The view is stored
    // column by column, with index c * BoardRows + r. The ASSERT stops at the first wrong cell.
    const QImage shot = hoofd.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage sheet = QImage(":/tiles.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(sheet.isNull());
    const ViewCells view = ComposeView(hoofd.game().State);
    for (int c = 0; c < ViewColumns; ++c) {
        for (int r = 0; r < BoardRows; ++r) {
            const int t = view[static_cast<std::size_t>(c * BoardRows + r)];
            const QImage cell = shot.copy(c * TileSize, r * TileSize, TileSize, TileSize);
            const QImage tile =
                sheet.copy((t % 16) * TileSize, (t / 16) * TileSize, TileSize, TileSize);
            ASSERT_EQ(cell, tile) << "view cell " << c << "," << r << " should be tile " << t;
        }
    }
}

// Checks three states: the wall shown at start-up, a running game after one locked piece, and the
// pause screen.
TEST_F(HoofdWindowTest, PaintsTheComposedViewFromTheSheet) {
    ExpectViewPainted(hoofd); // the start-up wall
    Press(Qt::Key_Space);
    Press(Qt::Key_Control);
    ExpectViewPainted(hoofd); // a running game with a locked piece
    Press(Qt::Key_Return);
    ExpectViewPainted(hoofd); // the pause screen
}

} // namespace
} // namespace kalvera
