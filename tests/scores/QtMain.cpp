#include "Entries.h"
#include "SaveHelper.h"

#include "scores/SettingsFileStore.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

namespace kalvera::test {

int SaveRepeatedly(const char* path, const char* tag, int best) {
    const HighScoreTable table = MakeTable(tag, best);
    SettingsFileStore store(QString::fromLocal8Bit(path));
    for (int round = 0; round < SaveHelperRounds; ++round) {
        SaveHighScores(table, store);
        if (store.status() != QSettings::NoError) {
            return 1;
        }
    }
    return 0;
}

} // namespace kalvera::test

// The store and dialog tests share one application object on the offscreen platform, with the
// user's data folder in a temporary directory so no test touches the real high scores.
int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], kalvera::test::SaveHelperFlag) == 0) {
        return kalvera::test::SaveRepeatedly(argv[2], argv[3], std::atoi(argv[4]));
    }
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
