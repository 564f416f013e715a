#pragma once

#include "scores/HighScoreTable.h"
#include "scores/SettingsFileStore.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kalvera::test {

// The file store's place for one test: highscores.ini in a folder of its own, set up and looked
// at through QSettings and the file system, never through the store under test.
class FilePlace {
public:
    FilePlace() : path(dir.filePath(QStringLiteral("highscores.ini"))) {}

    std::unique_ptr<HighScoreStore> Store() const {
        return std::make_unique<SettingsFileStore>(path);
    }
    std::string Where() const { return QFile::encodeName(path).toStdString(); }

    // The group, with a value of another name in it so that it is written.
    void CreateKey() const {
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("HighScore/note"), QStringLiteral("not a high score"));
    }
    void SetValue(std::size_t i, ValueType type, const std::vector<uint8_t>& bytes) const {
        QSettings file(path, QSettings::IniFormat);
        const QString name = Name(i);
        if (type == ValueType::Binary) {
            file.setValue(name, QByteArray(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<qsizetype>(bytes.size())));
        } else if (type == ValueType::Dword) {
            file.setValue(name, 1234);
        } else {
            file.setValue(name, QStringLiteral("some text"));
        }
    }
    void RemoveValue(std::size_t i) const {
        QSettings file(path, QSettings::IniFormat);
        file.remove(Name(i));
    }

    QByteArray Raw() const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteRaw(const QByteArray& bytes) const {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    // The store's folder would have to replace a regular file, which no one can do, root neither.
    void PutFolderUnderFile() {
        const QString blocker = dir.filePath(QStringLiteral("data"));
        QFile file(blocker);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("a file, not a folder");
        path = blocker + QStringLiteral("/Kalvera/highscores.ini");
    }
    // A folder where the file should be.
    void PutFolderAtPath() const { ASSERT_TRUE(QDir().mkpath(path)); }

    // Everything in the test's folder: names, and each file's bytes.
    std::string Contents() const {
        std::string all;
        QDirIterator it(dir.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        QStringList entries;
        while (it.hasNext()) {
            entries << it.next();
        }
        entries.sort();
        for (const QString& entry : entries) {
            QFile file(entry);
            all += entry.toStdString() + (QFileInfo(entry).isDir() ? "/" : "") + "\n";
            if (QFileInfo(entry).isFile() && file.open(QIODevice::ReadOnly)) {
                all += file.readAll().toStdString() + "\n";
            }
        }
        return all;
    }
    // Each of the ten values: its bytes when it is a byte array, nothing otherwise.
    std::array<std::optional<std::vector<uint8_t>>, HighScoreCount> Values() const {
        std::array<std::optional<std::vector<uint8_t>>, HighScoreCount> values;
        QSettings file(path, QSettings::IniFormat);
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            const QVariant value = file.value(Name(i));
            if (value.typeId() == QMetaType::QByteArray) {
                const QByteArray bytes = value.toByteArray();
                values[i] = std::vector<uint8_t>(bytes.begin(), bytes.end());
            }
        }
        return values;
    }

private:
    static QString Name(std::size_t i) { return QStringLiteral("HighScore/hs%1").arg(i); }

    QTemporaryDir dir;
    QString path;
};

} // namespace kalvera::test
