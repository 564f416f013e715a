// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QWidget>

namespace kalvera {

// A ring drawn around whichever control of its window has the focus, in the window's text
// colour: the style's own focus marks are too faint on some controls and missing on others
// (a focused default button looks like an unfocused one), and a ring shows them all alike,
// well over 3:1 against the dialog's face. It takes no clicks and no focus.
class FocusRing final : public QWidget {
    Q_OBJECT

public:
    explicit FocusRing(QWidget* window);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Follow(QWidget* focused);
    void Place();

    QPointer<QWidget> target;
};

} // namespace kalvera
