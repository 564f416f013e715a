// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QWidget;

namespace kalvera::bench {

// The window benchmarks' application object: a QApplication that looks at the events it
// delivers, without changing them. It times the paint events of one widget, notes when the
// first frame that held one was done, and counts the timer events of one named timer.
class ProbeApplication final : public QApplication {
public:
    ProbeApplication(int& argc, char** argv);

    // Times the paint events of `view`; frames are the events of its top-level window.
    void WatchView(const QWidget* view);
    // Counts the timer events of the timer object named `name`; `after` runs after each.
    void WatchTimer(const QString& name, std::function<void()> after = {});
    // Starts the counts and the paint times afresh.
    void ResetCounts();

    bool notify(QObject* receiver, QEvent* event) override;

    int64_t FirstPaintEndNs = 0; // end of the view's first paint event
    int64_t FirstFrameNs = 0;    // end of the window event that delivered it, flush included
    double FirstFrameCpu = 0;    // CPU seconds the process had used by then
    std::vector<double> PaintMicros;
    int64_t TimerEvents = 0;
    int64_t Events = 0; // every event delivered, of any kind, to anything

private:
    bool IsWatchedTimer(const QObject* receiver) const;

    const QWidget* view = nullptr;
    QString timerName;
    std::function<void()> afterTimer;
};

} // namespace kalvera::bench
