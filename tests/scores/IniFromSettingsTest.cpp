// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The INI reader against files written by QSettings, which kept the table before: every binary
// value comes back byte for byte, and every other kind of value counts as text.
#include "scores/IniScores.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <random>

namespace kalvera {
namespace {

// Eight binary values go under hs0 to hs7 and two non-binary ones under hs8 and hs9, then the
// file's raw text is parsed by ParseIniScores rather than read back through QSettings.
TEST(IniFromSettings, ReadsWhatQSettingsWrote) {
    // A fixed seed gives the same random bytes on every run.
    std::mt19937 random(16);
    std::vector<QByteArray> binaries = {
        QByteArray(),
        QByteArray(" leading and trailing "),
        QByteArray("quotes \" and \\ ; , = [x]"),
        QByteArray("\0"
                   "0\x01"
                   "1\x7f"
                   "f",
                   7), // escapes followed by digits
        QByteArray("@ByteArray(nested)"),
    };
    // All 256 byte values in one array, so every byte QSettings escapes or writes raw is covered.
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i) {
        everyByte.append(static_cast<char>(i));
    }
    binaries.push_back(everyByte);
    // Random 276-byte values fill the list until it holds HighScoreCount - 2 entries, leaving the
    // last two keys for the non-binary values.
    while (binaries.size() < HighScoreCount - 2) {
        QByteArray bytes;
        for (int i = 0; i < 276; ++i) {
            bytes.append(static_cast<char>(random()));
        }
        binaries.push_back(bytes);
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("highscores.ini"));
    {
        QSettings file(path, QSettings::IniFormat);
        file.beginGroup(QStringLiteral("HighScore"));
        for (std::size_t i = 0; i < binaries.size(); ++i) {
            file.setValue(QStringLiteral("hs%1").arg(i), binaries[i]);
        }
        // A string that merely looks like a byte array, so it must come back as text and not as
        // binary.
        file.setValue(QStringLiteral("hs8"), QStringLiteral("@ByteArray(a text)"));
        // An integer, written as plain digits.
        file.setValue(QStringLiteral("hs9"), 1234);
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();

    const StoredValues values =
        ParseIniScores({text.constData(), static_cast<std::size_t>(text.size())});
    // Each binary value must be present, typed Binary and equal byte for byte to what was written.
    for (std::size_t i = 0; i < binaries.size(); ++i) {
        ASSERT_TRUE(values[i]) << "hs" << i;
        EXPECT_EQ(values[i]->type, ValueType::Binary) << "hs" << i;
        EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(values[i]->bytes.data()),
                             static_cast<qsizetype>(values[i]->bytes.size())),
                  binaries[i])
            << "hs" << i;
    }
    // Only the type is checked for hs8 and hs9, not their text.
    for (const std::size_t i : {8, 9}) {
        ASSERT_TRUE(values[i]) << "hs" << i;
        EXPECT_EQ(values[i]->type, ValueType::String) << "hs" << i;
    }
}

} // namespace
} // namespace kalvera
