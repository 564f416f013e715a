// The high-score file store over any file: whatever the INI file holds, loading neither crashes
// nor writes to it, and the table it gives saves and loads back whole.
#include "scores/HighScoreTable.h"
#include "scores/SettingsFileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace kalvera {
namespace {

std::unique_ptr<QTemporaryDir> Folder;
int Files = 0;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A path not used before: the settings layer caches what it parsed by path.
QString FreshPath() {
    return Folder->filePath(QStringLiteral("f%1/highscores.ini").arg(++Files));
}

HighScoreTable Load(const QString& path) {
    HighScoreTable table;
    for (std::size_t i = 0; i < HighScoreCount; ++i)
        table.Entries[i].score = 1000 - 100 * static_cast<int32_t>(i);
    SettingsFileStore store(path);
    LoadHighScores(table, store);
    return table;
}

} // namespace
} // namespace kalvera

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // As in the game, the application object exists before the table loads: a stored value
    // may name any type Qt knows, pictures among them, which need it.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz-ini";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    kalvera::Folder = std::make_unique<QTemporaryDir>();
    return kalvera::Folder->isValid() ? 0 : 1;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kalvera;
    const QByteArray contents(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = FreshPath();
    QDir().mkpath(QFileInfo(path).path());
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size())
            std::abort();
    }
    const HighScoreTable loaded = Load(path);
    if (ReadAll(path) != contents)
        std::abort();

    const QString copy = FreshPath();
    SettingsFileStore store(copy);
    SaveHighScores(loaded, store);
    if (store.status() != QSettings::NoError || Load(copy) != loaded)
        std::abort();
    QDir(QFileInfo(path).path()).removeRecursively();
    QDir(QFileInfo(copy).path()).removeRecursively();
    return 0;
}
