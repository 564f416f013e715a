// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace kalvera {

namespace {
constexpr int RingWidth = 2;
constexpr int Gap = -1; // over the control's own edge, so rows close together stay clear
// The outset is 2 + (-1) = 1: the ring's box reaches one pixel past the control on each side, so
// its two-pixel stroke lies over the control's outer pixel and the pixel just outside.
constexpr int Outset = RingWidth + Gap;
} // namespace

FocusRing::FocusRing(QWidget* window) : QWidget(window) {
    setObjectName("focusRing");
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // focusChanged is application-wide, so each ring sees every focus change; Follow keeps only
    // those inside its own window.
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Follow(QWidget* focused) {
    if (target)
        target->removeEventFilter(this);
    // Focus on the window itself or in another window leaves the ring with no target, and it
    // hides.
    const bool ours = focused && focused != parentWidget() && focused->window() == window();
    target = ours ? focused : nullptr;
    if (target)
        target->installEventFilter(this);
    Place();
}

bool FocusRing::eventFilter(QObject* watched, QEvent* event) {
    if (watched == target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Place();
            break;
        default:
            break;
        }
    }
    return false;
}

void FocusRing::Place() {
    if (!target || !target->isVisible()) {
        hide();
        return;
    }
    // The control may sit deeper than the window's direct children, so its origin is mapped into
    // the window's coordinates, where the ring lives.
    const QPoint at = target->mapTo(parentWidget(), QPoint(0, 0));
    setGeometry(QRect(at, target->size()).adjusted(-Outset, -Outset, Outset, Outset));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::WindowText), RingWidth, Qt::SolidLine,
                        Qt::SquareCap, Qt::MiterJoin));
    // The pen is centred on the path, so insetting by half its width keeps the whole stroke inside
    // the widget.
    const qreal half = RingWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace kalvera
