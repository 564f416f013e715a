// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "RealWindows.h"

#include "scores/UserStore.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace kalvera::bench {

void PrepareApplication() {
    // Qt takes this policy only before the application object exists, hence the separate call
    // before the ProbeApplication is made.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

RealWindows::RealWindows(const std::function<void(const char*)>& mark) {
    QGuiApplication::setDesktopFileName("io.github.ulmstead.Kalvera");
    // The main window is made first, then `mark`, then the dialogs and pads, which take it by
    // reference; members are destroyed in the reverse order.
    hoofd = std::make_unique<HoofdWindow>(MakeUserStore());
    if (mark)
        mark("hoofd");
    dialogs = std::make_unique<GameDialogs>(*hoofd);
    pads = std::make_unique<GamePads>(*hoofd);
}

struct ScratchScores::Folder {
    QTemporaryDir Dir;
};

ScratchScores::ScratchScores() : folder(std::make_unique<Folder>()) {
    // The data folder must point at the temporary directory before the user store is made, so each
    // main makes a ScratchScores first; the directory is removed along with it.
    qputenv("XDG_DATA_HOME", folder->Dir.path().toLocal8Bit());
}

ScratchScores::~ScratchScores() = default;

} // namespace kalvera::bench
