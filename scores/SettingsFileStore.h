#pragma once

#include "HighScoreStore.h"

#include <QSettings>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

namespace kalvera {

// The high-score key as a per-user INI file: group "HighScore", values "hs0" .. "hs9" holding
// the records as byte arrays. QSettings writes the file whole, through a temporary file and
// under a lock file, so a crash or a second copy of the game never leaves a torn table.
class SettingsFileStore final : public HighScoreStore {
public:
    explicit SettingsFileStore(QString filePath);
    ~SettingsFileStore() override;

    // highscores.ini in the user's data folder for "Ulmstead" / "Kalvera"
    // (~/.local/share/Ulmstead/Kalvera on Linux, following XDG_DATA_HOME).
    static QString DefaultPath();

    const QString& FilePath() const { return Path; }
    // How the last open or close went: AccessError when the file could not be read or written.
    QSettings::Status status() const { return Status; }

    bool OpenForReading() override;
    bool OpenForWriting() override;
    bool QueryValue(const char* name, ValueType& type, std::uint32_t& size) override;
    bool ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) override;
    bool WriteBinary(const char* name, const std::uint8_t* bytes, std::uint32_t size) override;
    void Close() override;
    void Abandon() override;

private:
    bool Open(bool forWriting);

    QString Path;
    std::unique_ptr<QSettings> Settings;
    bool Writing = false;
    // What was written since the file was opened, set all at once when it closes, so that a save
    // that fails halfway leaves the file as it was.
    std::vector<std::pair<QString, QByteArray>> Pending;
    QSettings::Status Status = QSettings::NoError;
};

} // namespace kalvera
