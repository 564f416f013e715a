// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProbeApplication.h"

#include "Measure.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

namespace kalvera::bench {

ProbeApplication::ProbeApplication(int& argc, char** argv) : QApplication(argc, argv) {
    // Room for 65536 paint times, so pushes during a measured stretch up to that count do not
    // reallocate.
    PaintMicros.reserve(1 << 16);
}

void ProbeApplication::WatchView(const QWidget* widget) {
    view = widget;
}

void ProbeApplication::WatchTimer(const QString& name, std::function<void()> after) {
    timerName = name;
    afterTimer = std::move(after);
}

void ProbeApplication::ResetCounts() {
    PaintMicros.clear();
    TimerEvents = 0;
    Events = 0;
}

bool ProbeApplication::IsWatchedTimer(const QObject* receiver) const {
    // An empty name watches no timer; the object name is compared before the cast checks that the
    // receiver is a QTimer.
    return !timerName.isEmpty() && receiver->objectName() == timerName &&
           qobject_cast<const QTimer*>(receiver) != nullptr;
}

bool ProbeApplication::notify(QObject* receiver, QEvent* event) {
    // Counts deliveries nested inside other deliveries too, since sent events pass through notify
    // again.
    ++Events;
    if (view && receiver == view && event->type() == QEvent::Paint) {
        // Only the base delivery is timed, so each entry is the time the view took to handle its
        // paint.
        const int64_t start = MonotonicNs();
        const bool done = QApplication::notify(receiver, event);
        const int64_t end = MonotonicNs();
        PaintMicros.push_back(static_cast<double>(end - start) / 1e3);
        if (FirstPaintEndNs == 0)
            FirstPaintEndNs = end;
        return done;
    }
    if (event->type() == QEvent::Timer && IsWatchedTimer(receiver)) {
        const bool done = QApplication::notify(receiver, event);
        // Counted and followed by `afterTimer` only after the timer's own handling, so a
        // callback's changes land between two ticks.
        ++TimerEvents;
        if (afterTimer)
            afterTimer();
        return done;
    }
    // Once FirstFrameNs is set this branch is skipped; window events that arrive before the view
    // has painted pass through without recording, since FirstPaintEndNs is still 0.
    if (view && FirstFrameNs == 0 && receiver == view->windowHandle()) {
        // The window system's expose and update events paint the widgets and then flush the
        // backing store: the first one that painted the view put the first frame out.
        const bool done = QApplication::notify(receiver, event);
        if (FirstPaintEndNs != 0) {
            FirstFrameNs = MonotonicNs();
            FirstFrameCpu = CpuSeconds();
        }
        return done;
    }
    return QApplication::notify(receiver, event);
}

} // namespace kalvera::bench
