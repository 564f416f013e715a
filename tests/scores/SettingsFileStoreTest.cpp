/*
 * Tests SettingsFileStore, which keeps the high-score table in an INI file through QSettings. The
 * tests cover a byte-exact round trip, the default path, the shared load rules set up in a real
 * file, damaged files, a failed write, a folder that cannot be made, and two processes saving at
 * once. The fixture gives each test a fresh temporary folder. LoadOverOld and Save open a new
 * store on every call, so each load reads what is on disk at that moment. The load and damage
 * cases are parameterised, and each test is named by its case's name field.
 */
#include "Entries.h"
#include "LoadCases.h"
#include "SaveHelper.h"

#include "scores/SettingsFileStore.h"
#include "scores/UserStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <random>

namespace kalvera {
namespace {

// Returns empty bytes when the file cannot be opened, so a missing file reads the same as an empty
// one.
QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The ASSERT macros return from this helper only, not from the calling test, so the test goes on
// after a failed open or a short write.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Wraps raw entry bytes in a QByteArray so they compare directly with what QSettings hands back
// for a stored value.
QByteArray Bytes(const std::vector<uint8_t>& bytes) {
    return QByteArray(reinterpret_cast<const char*>(bytes.data()),
                      static_cast<qsizetype>(bytes.size()));
}

// Every entry of `table` against `expected`, each letter S for StoredTable's entry and O for
// OldTable's.
void ExpectEntries(const HighScoreTable& table, const char* expected) {
    // `expected` must hold at least HighScoreCount letters. Any letter other than S selects
    // OldTable's entry.
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const HighScoreTable& source = expected[i] == 'S' ? test::StoredTable : test::OldTable;
        EXPECT_TRUE(test::SameBytes(table.Entries[i], source.Entries[i]))
            << "entry " << i << " should be " << expected[i];
    }
}

class SettingsFileStoreTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir.filePath(name); }
    QString FilePath() const { return PathOf(QStringLiteral("highscores.ini")); }
    QStringList Files() const {
        return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    // Starts from OldTable, so entries the load leaves untouched show up as O in ExpectEntries.
    HighScoreTable LoadOverOld() const {
        HighScoreTable table = test::OldTable;
        SettingsFileStore store(FilePath());
        LoadHighScores(table, store);
        return table;
    }
    // Fails the test from this helper unless QSettings reports NoError after the save.
    void Save(const HighScoreTable& table) {
        SettingsFileStore store(FilePath());
        SaveHighScores(table, store);
        ASSERT_EQ(store.status(), QSettings::NoError);
    }

    QTemporaryDir dir;
};

TEST_F(SettingsFileStoreTest, RoundTripKeepsEveryByte) {
    // Every byte value in a name, and parent folders that do not exist yet.
    HighScoreTable table = test::StoredTable;
    for (std::size_t i = 0; i < HighScoreNameSize; ++i) {
        // Writes the bytes 255 downward, including values that INI text cannot hold without
        // escaping.
        table.Entries[2].name[i] = static_cast<uint8_t>(255 - i);
    }
    // Checks that a negative score survives the byte form.
    table.Entries[5].score = -1;
    const QString path = PathOf(QStringLiteral("a/b/highscores.ini"));
    SettingsFileStore writer(path);
    SaveHighScores(table, writer);
    EXPECT_EQ(writer.status(), QSettings::NoError);

    HighScoreTable loaded;
    SettingsFileStore reader(path);
    LoadHighScores(loaded, reader);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        EXPECT_TRUE(test::SameBytes(loaded.Entries[i], table.Entries[i])) << "entry " << i;
    }

    // The file's shape, as any other reader of it sees it.
    QSettings file(path, QSettings::IniFormat);
    // The file must hold exactly one group, and each hs key in it must be a byte array equal to
    // EntryToBytes. Any other QSettings reader then gets the same bytes.
    EXPECT_EQ(file.childGroups(), QStringList{QStringLiteral("HighScore")});
    file.beginGroup(QStringLiteral("HighScore"));
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const QVariant value = file.value(QStringLiteral("hs%1").arg(i));
        const HighScoreBytes bytes = EntryToBytes(table.Entries[i]);
        EXPECT_EQ(value.typeId(), QMetaType::QByteArray);
        EXPECT_EQ(value.toByteArray(), Bytes({bytes.begin(), bytes.end()})) << "hs" << i;
    }
}

TEST_F(SettingsFileStoreTest, UserStoreIsInTheDataFolder) {
    // Built from XDG_DATA_HOME as this process sees it, so the expected path follows the
    // environment the test runs in.
    const QString expected = QFile::decodeName(qgetenv("XDG_DATA_HOME")) +
                             QStringLiteral("/Ulmstead/Kalvera/highscores.ini");
    EXPECT_EQ(SettingsFileStore::DefaultPath(), expected);
    const auto store = MakeUserStore();
    // MakeUserStore must return a SettingsFileStore. A failed cast ends the test before FilePath
    // is called.
    const auto* file = dynamic_cast<const SettingsFileStore*>(store.get());
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->FilePath(), expected);
}

// The load rules' cases, set up in a real file. A value of a kind the file cannot hold
// (anything but bytes, text and numbers) has no case here.
std::vector<test::LoadCase> FileLoadCases() {
    std::vector<test::LoadCase> cases;
    for (const test::LoadCase& loadCase : test::LoadCases) {
        // Drops only the cases whose odd value has type Other. Cases with no odd value, or with
        // any other type, stay.
        if (!loadCase.odd || loadCase.odd->type != ValueType::Other) {
            cases.push_back(loadCase);
        }
    }
    return cases;
}

class SettingsFileStoreLoad : public SettingsFileStoreTest,
                              public testing::WithParamInterface<test::LoadCase> {
protected:
    // Writes a full-size value for every index, then removes the missing ones, then overwrites the
    // odd index. A single case can therefore combine a gap with an odd value.
    void WriteCase(const test::LoadCase& loadCase) {
        QSettings file(FilePath(), QSettings::IniFormat);
        file.beginGroup(QStringLiteral("HighScore"));
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            file.setValue(QStringLiteral("hs%1").arg(i),
                          Bytes(test::ValueBytes(i, HighScoreEntrySize)));
        }
        for (const std::size_t i : loadCase.missing) {
            file.remove(QStringLiteral("hs%1").arg(i));
        }
        if (loadCase.odd) {
            const test::OddValue& odd = *loadCase.odd;
            const QString name = QStringLiteral("hs%1").arg(odd.index);
            switch (odd.type) {
            // Binary writes odd.size bytes, Dword writes the integer 1234, and every other type
            // writes text.
            case ValueType::Binary:
                file.setValue(name, Bytes(test::ValueBytes(odd.index, odd.size)));
                break;
            case ValueType::Dword:
                file.setValue(name, 1234);
                break;
            default:
                file.setValue(name, QStringLiteral("some text"));
                break;
            }
        }
    }
};

TEST_P(SettingsFileStoreLoad, KeepsWhatTheRulesKeep) {
    // When the case says no key exists, nothing is written and the file never exists.
    if (GetParam().keyExists) {
        WriteCase(GetParam());
    }
    SettingsFileStore store(FilePath());
    test::ExpectLoaded(GetParam(), store);
    // Loading a missing file must not create the file or its folders. Files() lists hidden entries
    // too.
    if (!GetParam().keyExists) {
        EXPECT_TRUE(Files().isEmpty()) << "reading created " << Files().join(' ').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(SettingsFileStore, SettingsFileStoreLoad,
                         testing::ValuesIn(FileLoadCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// A file that is not what the store wrote: nothing may crash, and no value is taken that the
// load rules would not take.
struct DamagedFile {
    const char* name;
    // Receives a whole file written by Save and returns the bytes that replace it.
    std::function<QByteArray(const QByteArray& whole)> contents; // from a whole saved file
    // One letter per entry, read as in ExpectEntries.
    const char* expected;
};

QByteArray Garbage(std::size_t size) {
    // A fixed seed makes the garbage the same on every run.
    std::mt19937 random(20240611);
    QByteArray bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes.append(static_cast<char>(random() & 0xFF));
    }
    return bytes;
}

// Keeps everything up to 100 bytes past the start of the named key. For "hs4=" the first four keys
// stay whole, which is why CutInFifthValue expects SSSSOOOOOO.
QByteArray CutInValue(const QByteArray& whole, const char* value) {
    return whole.left(whole.indexOf(value) + 100);
}

const DamagedFile DamagedFiles[] = {
    {"Empty", [](const QByteArray&) { return QByteArray(); }, "OOOOOOOOOO"},
    {"Garbage", [](const QByteArray&) { return Garbage(4096); }, "OOOOOOOOOO"},
    {"OtherGroupOnly", [](const QByteArray&) { return QByteArray("[Other]\nhs0=@ByteArray(x)\n"); },
     "OOOOOOOOOO"},
    {"CutInFifthValue", [](const QByteArray& whole) { return CutInValue(whole, "hs4="); },
     "SSSSOOOOOO"},
    {"CutInFirstValue", [](const QByteArray& whole) { return CutInValue(whole, "hs0="); },
     "OOOOOOOOOO"},
    {"UnclosedByteArray",
     [](const QByteArray&) { return QByteArray("[HighScore]\nhs0=@ByteArray(abc\n"); },
     "OOOOOOOOOO"},
    {"OverlongByteArray",
     [](const QByteArray&) {
         // A byte array far longer than an entry must not be taken.
         return "[HighScore]\nhs0=@ByteArray(" + QByteArray(300, 'x') + ")\n";
     },
     "OOOOOOOOOO"},
    {"BrokenVariant",
     [](const QByteArray&) {
         return QByteArray("[HighScore]\nhs0=@Variant(\\0\\0\\0\\x7f\\0\\0\\xff\\xff)\n");
     },
     "OOOOOOOOOO"},
    {"TextList", [](const QByteArray&) { return QByteArray("[HighScore]\nhs0=a, b\n"); },
     "OOOOOOOOOO"},
};

class SettingsFileStoreDamaged : public SettingsFileStoreTest,
                                 public testing::WithParamInterface<DamagedFile> {};

TEST_P(SettingsFileStoreDamaged, LoadsOnlyWhatIsWhole) {
    Save(test::StoredTable);
    // Each damaged file is derived from a real saved file, then loaded over OldTable.
    WriteFile(FilePath(), GetParam().contents(ReadFile(FilePath())));
    ExpectEntries(LoadOverOld(), GetParam().expected);

    // The next save replaces the damage with a whole table.
    Save(test::StoredTable);
    ExpectEntries(LoadOverOld(), "SSSSSSSSSS");
}

INSTANTIATE_TEST_SUITE_P(SettingsFileStore, SettingsFileStoreDamaged,
                         testing::ValuesIn(DamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Keeps this process from writing a byte to any file, as a folder it may not write to would;
// unlike folder permissions, it holds for root too.
class NoFileWrites {
public:
    NoFileWrites() {
        // Keeps the current limits for the destructor to restore. SIGXFSZ is ignored so that a
        // write past the limit fails with an error instead of killing the process.
        getrlimit(RLIMIT_FSIZE, &saved);
        oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved;
        // Only the soft limit drops to zero. The hard limit stays, so raising the soft limit back
        // needs no privilege.
        limit.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~NoFileWrites() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);
    }
    // Copying is deleted so the limits and the handler are restored exactly once.
    NoFileWrites(const NoFileWrites&) = delete;
    NoFileWrites& operator=(const NoFileWrites&) = delete;

private:
    rlimit saved{};
    void (*oldHandler)(int) = nullptr;
};

TEST_F(SettingsFileStoreTest, FailedWriteLeavesTheOldFile) {
    Save(test::OldTable);
    const QByteArray before = ReadFile(FilePath());
    {
        SettingsFileStore store(FilePath());
        // Created after the store, so opening the store runs without the limit. The limit ends
        // when the block closes.
        const NoFileWrites noWrites;
        SaveHighScores(test::StoredTable, store);
        EXPECT_EQ(store.status(), QSettings::AccessError);
    }
    // The failed save must leave the earlier file byte for byte.
    EXPECT_EQ(ReadFile(FilePath()), before);
    // No temporary or lock file may stay beside the file after the failed write.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("highscores.ini")}) << "left behind";

    // Nothing stale stands in the way of the next save.
    Save(test::StoredTable);
    ExpectEntries(LoadOverOld(), "SSSSSSSSSS");
}

TEST_F(SettingsFileStoreTest, FolderThatCannotBeMadeFailsQuietly) {
    // The file's folder would have to replace a regular file.
    const QString blocker = PathOf(QStringLiteral("data"));
    WriteFile(blocker, "not a folder");
    SettingsFileStore store(blocker + QStringLiteral("/Kalvera/highscores.ini"));
    SaveHighScores(test::StoredTable, store);
    EXPECT_EQ(store.status(), QSettings::AccessError);
    // The blocking file must not be touched by the failed save.
    EXPECT_EQ(ReadFile(blocker), QByteArray("not a folder"));

    HighScoreTable table = test::OldTable;
    // Loading from the same failed store leaves every OldTable entry in place.
    LoadHighScores(table, store);
    ExpectEntries(table, "OOOOOOOOOO");
}

TEST_F(SettingsFileStoreTest, TwoProcessesSavingLeaveOneWholeTable) {
    // Starts this same test program twice with SaveHelperFlag. Each child saves its own table,
    // built from a tag and a best score, to the same file at about the same time.
    const QString program = QCoreApplication::applicationFilePath();
    const std::pair<const char*, int> tables[] = {{"first", 5000}, {"second", 9000}};
    std::vector<std::unique_ptr<QProcess>> savers;
    for (const auto& [tag, best] : tables) {
        savers.push_back(std::make_unique<QProcess>());
        savers.back()->start(program, {QString::fromLatin1(test::SaveHelperFlag), FilePath(),
                                       QString::fromLatin1(tag), QString::number(best)});
    }
    for (const auto& saver : savers) {
        // Waits up to 30 seconds for each child. A child that is still running fails the test
        // here.
        ASSERT_TRUE(saver->waitForFinished(30000));
        EXPECT_EQ(saver->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(saver->exitCode(), 0);
    }

    HighScoreTable loaded;
    SettingsFileStore store(FilePath());
    LoadHighScores(loaded, store);
    // The loaded table must equal one child's table in every entry, never a mix of the two.
    const auto same = [&loaded](const HighScoreTable& table) {
        return std::equal(loaded.Entries.begin(), loaded.Entries.end(), table.Entries.begin(),
                          test::SameBytes);
    };
    EXPECT_TRUE(same(test::MakeTable("first", 5000)) || same(test::MakeTable("second", 9000)))
        << "entry 0 " << EntryName(loaded.Entries[0]) << ", entry 9 "
        << EntryName(loaded.Entries[9]);
    // Neither saver may leave a temporary or lock file behind.
    EXPECT_EQ(Files(), QStringList{QStringLiteral("highscores.ini")}) << "left behind";
}

} // namespace
} // namespace kalvera
