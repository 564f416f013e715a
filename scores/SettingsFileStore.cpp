#include "SettingsFileStore.h"

#include <QByteArray>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

#include <utility>

namespace kalvera {
namespace {

const QString GroupName = QStringLiteral("HighScore");

bool IsNumber(const QVariant& value) {
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Bool:
        return true;
    default:
        return false;
    }
}

} // namespace

SettingsFileStore::SettingsFileStore(QString filePath) : Path(std::move(filePath)) {}

SettingsFileStore::~SettingsFileStore() {
    Close();
}

QString SettingsFileStore::DefaultPath() {
    // The folder AppDataLocation names for this organisation and application, without
    // depending on the names the application object happens to carry.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Ulmstead/Kalvera/highscores.ini");
}

bool SettingsFileStore::Open(bool forWriting) {
    Close();
    Settings = std::make_unique<QSettings>(Path, QSettings::IniFormat);
    Status = Settings->status();
    // A file that only partly parses still yields what it holds; only an unreadable one fails.
    const bool usable = Status != QSettings::AccessError &&
                        (forWriting || Settings->childGroups().contains(GroupName));
    if (!usable) {
        Settings.reset();
        return false;
    }
    Settings->beginGroup(GroupName);
    Writing = forWriting;
    return true;
}

bool SettingsFileStore::OpenForReading() {
    // Reading never creates the file: a missing file is a missing key.
    return QFileInfo::exists(Path) && Open(false);
}

bool SettingsFileStore::OpenForWriting() {
    return Open(true);
}

bool SettingsFileStore::QueryValue(const char* name, ValueType& type, std::uint32_t& size) {
    if (!Settings || !Settings->contains(QLatin1String(name))) {
        return false;
    }
    const QVariant value = Settings->value(QLatin1String(name));
    if (value.typeId() == QMetaType::QByteArray) {
        type = ValueType::Binary;
        size = static_cast<std::uint32_t>(value.toByteArray().size());
    } else {
        // Whatever else the file holds counts as text or a number, which ends a load.
        type = IsNumber(value) ? ValueType::Dword : ValueType::String;
        size = static_cast<std::uint32_t>(value.toString().toUtf8().size());
    }
    return true;
}

bool SettingsFileStore::ReadBinary(const char* name, std::vector<std::uint8_t>& bytes) {
    if (!Settings) {
        return false;
    }
    const QVariant value = Settings->value(QLatin1String(name));
    if (value.typeId() != QMetaType::QByteArray) {
        return false;
    }
    const QByteArray data = value.toByteArray();
    bytes.assign(data.begin(), data.end());
    return true;
}

bool SettingsFileStore::WriteBinary(const char* name, const std::uint8_t* bytes,
                                    std::uint32_t size) {
    if (!Settings || !Writing) {
        return false;
    }
    Pending.emplace_back(QLatin1String(name), QByteArray(reinterpret_cast<const char*>(bytes),
                                                         static_cast<qsizetype>(size)));
    return true;
}

void SettingsFileStore::Close() {
    if (!Settings) {
        return;
    }
    if (Writing) {
        for (const auto& [name, bytes] : Pending) {
            Settings->setValue(name, bytes);
        }
        Settings->sync();
        // A file that did not parse is still replaced whole; only a failed write counts.
        Status = Settings->status() == QSettings::AccessError ? QSettings::AccessError
                                                              : QSettings::NoError;
    }
    Settings.reset();
    Writing = false;
    Pending.clear();
}

void SettingsFileStore::Abandon() {
    // Nothing was set on the settings object, so dropping it leaves the file untouched.
    Pending.clear();
    Settings.reset();
    Writing = false;
}

} // namespace kalvera
