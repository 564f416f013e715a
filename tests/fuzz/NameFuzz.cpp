// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// Any name of up to 256 bytes in the two high-score dialogs, on Qt's offscreen platform: typed
// into the entry dialog (decoded from 8-bit text, or raw UTF-16 with lone surrogates), and stored
// as raw bytes for the viewer. Names show as the plain text they decode to, are stored cut at a
// whole character, and nothing crashes while the dialogs paint them.
#include "game/GameState.h"
#include "tests/scores/Entries.h"
#include "tests/scores/FakeStore.h"
#include "ui/HoofdWindow.h"
#include "ui/SethsDialog.h"
#include "ui/ViewhsDialog.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace kalvera {
namespace {

QApplication* App = nullptr;
SethsDialog* Seths = nullptr;
ViewhsDialog* Viewhs = nullptr;

// Paints the dialog as the screen would show it, into one image kept for all runs.
void Paint(QDialog& dialog) {
    static QImage image(Viewhs->size().expandedTo(Seths->size()), QImage::Format_ARGB32);
    dialog.render(&image);
}

// Answers every modal dialog as it comes up: the name typed into the entry dialog, the dialog
// painted as the screen would show it, then confirmed.
class Answers {
public:
    explicit Answers(const QString& typed) {
        QObject::connect(&timer, &QTimer::timeout, [typed] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            if (dialog == Seths)
                Seths->findChild<QLineEdit*>("txt")->setText(typed);
            Paint(*dialog);
            dialog->accept();
        });
        timer.start(0);
    }

private:
    QTimer timer;
};

QString Shown(const std::string& stored) {
    return QString::fromLocal8Bit(QByteArray::fromStdString(stored));
}

QString ShownName(int row) {
    const QTreeWidgetItem* item = Viewhs->findChild<QTreeWidget*>("lv")->topLevelItem(row);
    return item ? item->text(1) : QString();
}

bool ValidUtf8(const QByteArray& bytes) {
    return QString::fromUtf8(bytes).toUtf8() == bytes;
}

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// Stored bytes, whatever they are, in the viewer.
void ShowStored(const QByteArray& bytes) {
    HighScoreTable table = test::MakeTable("old", 1000);
    HighScoreEntry& entry = table.Entries[3];
    entry.name.fill(0);
    std::copy_n(bytes.begin(), std::min<std::size_t>(bytes.size(), HighScoreNameSize),
                entry.name.begin());
    const Answers answers({});
    Viewhs->ShowHighScores(MakeHighScoreRows(table), -1);
    Check(Viewhs->findChild<QTreeWidget*>("lv")->topLevelItemCount() ==
          static_cast<int>(HighScoreCount));
    Check(ShownName(3) == Shown(EntryName(entry)));
}

// A name typed at the end of a qualifying game in the main window: recorded, saved and shown.
void Enter(const QString& typed) {
    auto owned = std::make_unique<test::FakeStore>();
    test::FakeStore& store = *owned;
    SaveHighScores(test::MakeTable("old", 1000), store);
    HoofdWindow hoofd(std::move(owned));
    hoofd.AttachDialogs(nullptr, Seths, Viewhs);
    GameState& state = hoofd.game().State;
    state.Running = true;
    state.Score = 5000;
    hoofd.game().GameOver();
    {
        const Answers answers(typed);
        // The key after the game's end hands it over to the dialogs.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&hoofd, &key);
    }
    const HighScoreEntry& entry = hoofd.Core().HighScores().Entries[0];
    const std::string stored = EntryName(entry);
    const QByteArray full = typed.toLocal8Bit();
    Check(entry.score == 5000 && Seths->findChild<QLabel*>("sl")->text() == QStringLiteral("5000"));
    Check(stored.size() < HighScoreNameSize && full.startsWith(QByteArray::fromStdString(stored)));
    // A cut never splits a character of the typed text.
    if (ValidUtf8(full))
        Check(ValidUtf8(QByteArray::fromStdString(stored)));
    Check(ShownName(0) == Shown(stored));
    const HighScoreBytes bytes = EntryToBytes(entry);
    Check(store.Values.at("hs0").bytes == std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

} // namespace
} // namespace kalvera

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    using namespace kalvera;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz-names";
    static char* argv[] = {name, nullptr};
    App = new QApplication(argc, argv);
    Seths = new SethsDialog;
    Viewhs = new ViewhsDialog;
    return 0;
}

// The first byte tells how the rest becomes the typed text; the rest, at most 256 bytes, is the
// name.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace kalvera;
    if (size == 0 || size > HighScoreNameSize + 1)
        return -1;
    const QByteArray name(reinterpret_cast<const char*>(data + 1),
                          static_cast<qsizetype>(size - 1));
    ShowStored(name);
    const QString typed =
        data[0] % 2 == 0 ? QString::fromLocal8Bit(name)
                         : QString::fromUtf16(reinterpret_cast<const char16_t*>(name.constData()),
                                              name.size() / 2);
    Enter(typed);
    return 0;
}
