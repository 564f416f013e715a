// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The dialog tests share one application object on the offscreen platform, with the
// user's data folder in a temporary directory so no test touches the real high scores.
int main(int argc, char** argv) {
    QTemporaryDir dataHome;
    if (!dataHome.isValid()) {
        return 2;
    }
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataHome.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
