// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GameDialogs.h"

#include "Activation.h"
#include "HoofdWindow.h"
#include "SethsDialog.h"
#include "SetsDialog.h"
#include "ViewhsDialog.h"

#include <QEvent>

namespace kalvera {

GameDialogs::GameDialogs(HoofdWindow& hoofd) : hoofd(hoofd) {
    hoofd.installEventFilter(this);
    KeepModalInFront(*this);
}

// The dialogs are children of the main window; they go first, as they were made after it.
GameDialogs::~GameDialogs() = default;

void GameDialogs::Make() {
    if (Made())
        return;
    hoofd.removeEventFilter(this);
    sets = std::make_unique<SetsDialog>(&hoofd);
    seths = std::make_unique<SethsDialog>(&hoofd);
    viewhs = std::make_unique<ViewhsDialog>(&hoofd);
    hoofd.AttachDialogs(sets.get(), seths.get(), viewhs.get());
}

bool GameDialogs::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::Paint:
        // After this paint and its flush to the screen.
        QMetaObject::invokeMethod(this, &GameDialogs::Make, Qt::QueuedConnection);
        break;
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::ContextMenu:
        // A key or a click may want a dialog: make them before the window sees it.
        Make();
        break;
    default:
        break;
    }
    return false;
}

} // namespace kalvera
