#include "FaultSaver.h"

#ifdef _WIN32
#include "scores/RegistryStore.h"
#else
#include "scores/SettingsFileStore.h"
#endif

int main(int argc, char** argv) {
    using namespace kalvera;
    if (argc != 3)
        return 2;
#ifdef _WIN32
    RegistryStore store(argv[1]);
#else
    SettingsFileStore store(QString::fromLocal8Bit(argv[1]));
#endif
    for (int round = 0; round < test::SaverRounds; ++round) {
        SaveHighScores(test::SaverTable(argv[2], round), store);
#ifndef _WIN32
        if (store.status() != QSettings::NoError)
            return 1;
#endif
    }
    return 0;
}
