// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

namespace kalvera {

// The view as assistive technology meets it: an image over the tiles the main window paints,
// named for the game and described in words, holding the window's focus. It paints nothing and
// takes no clicks; keys it does not use go on to the window.
class GameView final : public QWidget {
    Q_OBJECT

public:
    explicit GameView(QWidget* parent);
};

// Says a text without taking the focus: a notification that shows itself anew with each text,
// which screen readers speak as it appears. It has no size and paints nothing.
class Announcer final : public QWidget {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);
    void Say(const QString& text);
};

} // namespace kalvera
