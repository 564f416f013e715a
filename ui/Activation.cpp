// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Activation.h"

#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace kalvera {
namespace {

// The focus returns once the compositor has seen the closed dialog go.
constexpr int FocusReturnLimit = 500; // ms
// A local compositor hands out a token within a few milliseconds.
constexpr int TokenRoundTrip = 100; // ms

} // namespace

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

void SettleActivation(const QWidget& window) {
    if (!OnWayland())
        return;
    QEventLoop loop;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (!window.isActiveWindow()) {
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&] {
            if (window.isActiveWindow())
                loop.quit();
        });
        limit.start(FocusReturnLimit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    // Qt gives no sign when its token has come and the request is sent: wait for the round trip.
    limit.start(TokenRoundTrip);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace kalvera
