// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/GameDialogs.h"
#include "scores/UserStore.h"
#include "ui/HoofdWindow.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace kalvera {
namespace {

// hoofd is declared first, so it is built before dialogs receives it and outlives it on
// destruction; reordering the members would hand GameDialogs an unbuilt window.
struct Windows {
    HoofdWindow hoofd{MakeUserStore()};
    GameDialogs dialogs{hoofd};
};

// Building the pair makes no dialog; only showing the window and letting its events run does.
// Afterwards the three dialogs are found among the window's descendants by object name.
TEST(GameDialogs, AreMadeOnceTheFirstPaintIsDone) {
    Windows w;
    EXPECT_FALSE(w.dialogs.Made());
    w.hoofd.show();
    // At most 200 rounds of at most 5 ms each, so the wait gives up after about a second, and the
    // check below then fails.
    for (int i = 0; i < 200 && !w.dialogs.Made(); ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    EXPECT_TRUE(w.dialogs.Made());
    EXPECT_NE(w.hoofd.findChild<QDialog*>("sets"), nullptr);
    EXPECT_NE(w.hoofd.findChild<QDialog*>("seths"), nullptr);
    EXPECT_NE(w.hoofd.findChild<QDialog*>("viewhs"), nullptr);
}

// Input that reaches the window before its first paint finds the dialogs there already.
TEST(GameDialogs, AreMadeBeforeEarlyInputIsHandled) {
    struct Case {
        const char* Name;
        std::function<void(HoofdWindow&)> Send;
    };
    // Each case sends one event straight to a window that was never shown, so nothing has been
    // painted when it arrives.
    const Case cases[] = {
        {"key",
         [](HoofdWindow& h) {
             QKeyEvent e(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
             QApplication::sendEvent(&h, &e);
         }},
        {"context menu",
         [](HoofdWindow& h) {
             QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(5, 5), QPoint(5, 5));
             QApplication::sendEvent(&h, &e);
             // The menu the event brings up is hidden so that it does not stay open once this
             // case's window is destroyed at the end of the loop pass.
             h.PopupMenu()->hide();
         }},
    };
    for (const Case& c : cases) {
        // A fresh pair for each case, so the dialogs can only have been made by that case's event.
        Windows w;
        c.Send(w.hoofd);
        EXPECT_TRUE(w.dialogs.Made()) << c.Name;
    }
}

TEST(GameDialogs, F3BeforeTheFirstPaintOpensTheSettings) {
    Windows w;
    QString shown;
    // Queued before F3 is sent, so it runs inside the modal loop the settings dialog starts. It
    // records that dialog's name and accepts it so sendEvent can return; if no modal dialog is
    // active, shown stays empty and the check fails.
    QTimer::singleShot(0, [&shown] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            shown = dialog->objectName();
            dialog->accept();
        }
    });
    QKeyEvent f3(QEvent::KeyPress, Qt::Key_F3, Qt::NoModifier);
    QApplication::sendEvent(&w.hoofd, &f3);
    EXPECT_EQ(shown, "sets");
}

// The keyboard given to the game while a dialog is open (a Wayland compositor does so on a click)
// goes back to the dialog.
TEST(GameDialogs, AnOpenDialogTakesTheKeyboardBackFromTheGame) {
    Windows w;
    w.hoofd.show();
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    // A key before the first paint makes the dialogs, as the test above shows, so sets can be
    // found.
    QApplication::sendEvent(&w.hoofd, &key);
    auto* sets = w.hoofd.findChild<QDialog*>("sets");
    ASSERT_NE(sets, nullptr);
    // Made application-modal and shown by hand, so the test does not block in a modal loop.
    sets->setWindowModality(Qt::ApplicationModal);
    sets->show();
    // Twenty rounds of at most 5 ms let the window system settle focus before each check.
    const auto settle = [] {
        for (int i = 0; i < 20; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 5);
    };
    settle();
    ASSERT_EQ(QGuiApplication::focusWindow(), sets->windowHandle());

    // Plays the compositor's part by giving the main window the keyboard while the dialog is up.
    w.hoofd.windowHandle()->requestActivate();
    settle();
    EXPECT_EQ(QGuiApplication::focusWindow(), sets->windowHandle());
    // Hidden so that no modal window stays up after the test.
    sets->hide();
}

} // namespace
} // namespace kalvera
