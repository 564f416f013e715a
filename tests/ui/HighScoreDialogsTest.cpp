// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tests/scores/Entries.h"
#include "tests/scores/FakeStore.h"
#include "tests/scores/ModalScript.h"
#include "ui/HoofdWindow.h"
#include "ui/SethsDialog.h"
#include "ui/ViewhsDialog.h"
#include "widgets/DialogFont.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <cstring>

namespace kalvera {
namespace {

using Answer = test::ModalScript::Answer;

// If the button is missing, the assertion ends only this answer, not the test, and the failure
// names the button. Otherwise the button is clicked, which runs whatever its clicked signal is
// wired to.
Answer Click(const char* button) {
    return [button](QDialog& dialog) {
        auto* found = dialog.findChild<QPushButton*>(QString::fromLatin1(button));
        ASSERT_NE(found, nullptr) << button;
        found->click();
    };
}

// Only a key press is sent, no release. It goes to the widget that holds focus, so Return reaches
// the name box or default button as a user's key would; the dialog itself receives it when nothing
// has focus.
Answer Press(Qt::Key key) {
    return [key](QDialog& dialog) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(dialog.focusWidget() ? dialog.focusWidget() : &dialog, &press);
    };
}

// Closes the dialog the way the window's close box does, rather than through one of its buttons.
const Answer CloseBox = [](QDialog& dialog) { dialog.close(); };

// Types `name` into the name box, over what it held, then closes the dialog by `then`.
Answer Type(const QString& name, Answer then) {
    // The name and the follow-up answer are captured by value, so the answer stays valid after
    // Type returns; the name box is looked up without a null check.
    return [name, then](QDialog& dialog) {
        dialog.findChild<QLineEdit*>("txt")->setText(name);
        then(dialog);
    };
}

// An out-of-range row gives a null item, which stops the loop at once and yields an empty list
// rather than crashing.
QStringList Row(const QTreeWidget& lv, int row) {
    QStringList texts;
    const QTreeWidgetItem* item = lv.topLevelItem(row);
    for (int column = 0; item && column < lv.columnCount(); ++column) {
        texts << item->text(column);
    }
    return texts;
}

// Positions are shown 1-based: the entry at index 0 is listed as "1".
QStringList RowOf(int position, const QString& name, const HighScoreEntry& entry) {
    return {QString::number(position),    name,
            QString::number(entry.score), QString::number(entry.width),
            QString::number(entry.level), QString::number(entry.lines),
            QString::number(entry.pieces)};
}

// The main window over a stored table, with its two high-score dialogs.
class HighScoreDialogs : public testing::Test {
protected:
    // Members are built in declaration order: before, owned, store, hoofd, table, seths, viewhs.
    // The window gets only the two high-score dialogs, and no settings dialog. Writes is cleared
    // because StoreOf already wrote the starting table, and only writes made during the test must
    // count.
    HighScoreDialogs() {
        hoofd.AttachDialogs(nullptr, &seths, &viewhs);
        store.Writes.clear();
    }

    // Ends a game at `score`; the next key hands it over to the dialogs.
    void Play(int32_t score, std::vector<Answer> answers, std::vector<std::string> shown) {
        // Fixed width, level, lines and piece count, so each test can find exactly these values in
        // the recorded entry.
        GameState& state = hoofd.game().State;
        state.Running = true;
        state.Score = score;
        state.Width = 12;
        state.Level = 3;
        state.Lines = 25;
        state.PieceCount = 300;
        // The game is ended first; the script is set up next, before the key that brings up the
        // dialogs, so it answers each of them in turn.
        hoofd.game().GameOver();
        test::ModalScript script(std::move(answers));
        QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
        QApplication::sendEvent(&hoofd, &key);
        EXPECT_EQ(script.Shown, shown);
    }

    // The table is saved into a fresh fake store before the window takes it over, so the window
    // starts from these stored scores.
    static std::unique_ptr<test::FakeStore> StoreOf(const HighScoreTable& table) {
        auto store = std::make_unique<test::FakeStore>();
        SaveHighScores(table, *store);
        return store;
    }

    QTreeWidget& lv() { return *viewhs.findChild<QTreeWidget*>("lv"); }
    QString sl() { return seths.findChild<QLabel*>("sl")->text(); }

    const HighScoreTable before = test::MakeTable("old", 1000); // scores 1000, 900 .. 100
    std::unique_ptr<test::FakeStore> owned = StoreOf(before);
    // Bound while owned still holds the store; hoofd's initializer then moves the pointer away, so
    // this line must stay above hoofd.
    test::FakeStore& store = *owned;
    HoofdWindow hoofd{std::move(owned)};
    // The window's live table, read after each game to see what was recorded.
    const HighScoreTable& table = hoofd.Core().HighScores();
    SethsDialog seths{&hoofd};
    ViewhsDialog viewhs{&hoofd};
};

struct GameEnd {
    const char* name;
    int32_t score;
    QString typed;
    std::vector<Answer> answers;
    std::vector<std::string> shown;
    int place; // of the new entry; -1 when nothing is recorded
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const GameEnd& end, std::ostream* out) {
    *out << end.name;
}

// Against the starting table (1000 down to 100 in steps of 100), 650 lies between 700 at index 3
// and 600 at index 4, so it takes place 4. 5000 takes place 0, and 101 beats only the 100 at index
// 9. 100 merely ties the tenth, so no dialog is shown at all.
const GameEnd GameEnds[] = {
    {"OkRecordsInPlace",
     650,
     "Ann",
     {Type("Ann", Click("Button1")), Click("Button1")},
     {"seths", "viewhs"},
     4},
    {"NewBestGoesFirst",
     5000,
     "Ann",
     {Type("Ann", Click("Button1")), Click("Button1")},
     {"seths", "viewhs"},
     0},
    {"JustAboveTheTenth",
     101,
     "Ann",
     {Type("Ann", Click("Button1")), CloseBox},
     {"seths", "viewhs"},
     9},
    {"EnterTakesTheNameAndClosesTheList",
     650,
     "Ann",
     {Type("Ann", Press(Qt::Key_Return)), Press(Qt::Key_Return)},
     {"seths", "viewhs"},
     4},
    {"EmptyName", 650, "", {Type("", Click("Button1")), Click("Button1")}, {"seths", "viewhs"}, 4},
    {"MarkupStaysText",
     650,
     "<b>x</b>",
     {Type("<b>x</b>", Click("Button1")), Click("Button1")},
     {"seths", "viewhs"},
     4},
    {"CancelRecordsNothing", 650, "Ann", {Type("Ann", Click("Button2"))}, {"seths"}, -1},
    {"EscRecordsNothing", 650, "Ann", {Type("Ann", Press(Qt::Key_Escape))}, {"seths"}, -1},
    {"CloseBoxRecordsNothing", 650, "Ann", {Type("Ann", CloseBox)}, {"seths"}, -1},
    {"EqualToTheTenthShowsNothing", 100, "", {}, {}, -1},
};

class EnterHighScoreAtGameEnd : public HighScoreDialogs,
                                public testing::WithParamInterface<GameEnd> {};

TEST_P(EnterHighScoreAtGameEnd, RecordsOnlyAnEntryConfirmedWithOk) {
    const GameEnd& end = GetParam();
    Play(end.score, end.answers, end.shown);

    // A refused entry leaves the table unchanged byte for byte, writes nothing, and never fills
    // the list.
    if (end.place < 0) {
        for (std::size_t i = 0; i < HighScoreCount; ++i) {
            EXPECT_TRUE(test::SameBytes(table.Entries[i], before.Entries[i])) << "entry " << i;
        }
        EXPECT_TRUE(store.Writes.empty());
        EXPECT_EQ(lv().topLevelItemCount(), 0);
        return;
    }
    EXPECT_EQ(sl(), QString::number(end.score));

    // The new entry at its place, those below it one down, the old tenth gone.
    const auto place = static_cast<std::size_t>(end.place);
    // The entry's fields come from the values Play set on the game state.
    const HighScoreEntry& entry = table.Entries[place];
    EXPECT_EQ(EntryName(entry), end.typed.toStdString());
    EXPECT_EQ(entry.score, end.score);
    EXPECT_EQ(entry.width, 12);
    EXPECT_EQ(entry.level, 3);
    EXPECT_EQ(entry.lines, 25);
    EXPECT_EQ(entry.pieces, 300);
    // For place 4: indexes 0 to 3 match the old 0 to 3, indexes 5 to 9 match the old 4 to 8, and
    // the old tenth (100) drops out.
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        if (i != place) {
            EXPECT_TRUE(test::SameBytes(table.Entries[i], before.Entries[i < place ? i : i - 1]))
                << "entry " << i;
        }
    }

    // Loads the table back from the fake store, so what was written must equal what the window
    // holds.
    HighScoreTable stored;
    LoadHighScores(stored, store);
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        EXPECT_TRUE(test::SameBytes(stored.Entries[i], table.Entries[i])) << "stored " << i;
    }

    // All ten rows are listed, numbered 1 to 10.
    ASSERT_EQ(lv().topLevelItemCount(), static_cast<int>(HighScoreCount));
    for (std::size_t i = 0; i < HighScoreCount; ++i) {
        const QString name = QString::fromStdString(EntryName(table.Entries[i]));
        EXPECT_EQ(Row(lv(), static_cast<int>(i)),
                  RowOf(static_cast<int>(i) + 1, name, table.Entries[i]))
            << "row " << i;
    }
    // The player sees where the new entry landed.
    EXPECT_EQ(lv().currentItem(), lv().topLevelItem(end.place));
    EXPECT_EQ(lv().selectedItems(), QList<QTreeWidgetItem*>{lv().topLevelItem(end.place)});
}

INSTANTIATE_TEST_SUITE_P(HighScoreDialogs, EnterHighScoreAtGameEnd, testing::ValuesIn(GameEnds),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HighScoreDialogs, NameBoxKeepsTheLastNameForTheNextGame) {
    QString first;
    QString second;
    // Reads what the name box holds when the dialog opens, then confirms with Ok; seen is captured
    // by reference, so first and second must outlive the Play calls.
    const auto keep = [](QString& seen) {
        return [&seen](QDialog& dialog) {
            seen = dialog.findChild<QLineEdit*>("txt")->text();
            Click("Button1")(dialog);
        };
    };
    // The first game is cancelled after typing Ann, so nothing is recorded, but the typed name
    // remains.
    Play(650, {Type("Ann", Click("Button2"))}, {"seths"});
    Play(650, {keep(first), Click("Button1")}, {"seths", "viewhs"});
    Play(700, {keep(second), Click("Button1")}, {"seths", "viewhs"});

    EXPECT_EQ(first, QStringLiteral("Ann")) << "a cancelled name stays too";
    EXPECT_EQ(second, QStringLiteral("Ann"));
    // The second 700 goes below the old one.
    EXPECT_EQ(EntryName(table.Entries[3]), "old 3");
    EXPECT_EQ(EntryName(table.Entries[4]), "Ann");
    EXPECT_EQ(table.Entries[4].score, 700);
    EXPECT_EQ(EntryName(table.Entries[5]), "Ann");
    EXPECT_EQ(table.Entries[5].score, 650);
}

// Stored names are whatever bytes the file or registry held.
struct StoredName {
    const char* name;
    std::string bytes; // copied into the record as they are, at most 256
    QString shown;
};

void PrintTo(const StoredName& stored, std::ostream* out) {
    *out << stored.name;
}

// The last case fills all HighScoreNameSize bytes with no zero among them; the shown name is then
// 256 characters long.
const StoredName StoredNames[] = {
    {"Markup", "<b>x</b>", QStringLiteral("<b>x</b>")},
    {"Utf8", "Zo\xC3\xAB", QStringLiteral(u"Zo\u00EB")},
    {"InvalidBytes", "\xFF\xFE ok \xC3", QStringLiteral(u"\uFFFD\uFFFD ok \uFFFD")},
    {"StopsAtZero", std::string("ab\0cd", 5), QStringLiteral("ab")},
    {"AllBytesWithoutZero", std::string(HighScoreNameSize, 'n'), QString(256, QChar('n'))},
};

class ShowHighScoresName : public HighScoreDialogs,
                           public testing::WithParamInterface<StoredName> {};

TEST_P(ShowHighScoresName, ShowsAsPlainText) {
    HighScoreTable shown;
    // The bytes are copied into the name of entry 2 as they are, and no terminator is added after
    // them.
    std::memcpy(shown.Entries[2].name.data(), GetParam().bytes.data(), GetParam().bytes.size());
    test::ModalScript script({Click("Button1")});
    // With -1 no row is marked; the script's Ok ends the modal list.
    viewhs.ShowHighScores(MakeHighScoreRows(shown), -1);
    EXPECT_EQ(script.Shown, std::vector<std::string>{"viewhs"});

    ASSERT_EQ(lv().topLevelItemCount(), static_cast<int>(HighScoreCount));
    EXPECT_EQ(Row(lv(), 2), RowOf(3, GetParam().shown, shown.Entries[2]));
    // Entries never filled are listed all the same.
    EXPECT_EQ(Row(lv(), 9), RowOf(10, QString(), shown.Entries[9]));
}

INSTANTIATE_TEST_SUITE_P(HighScoreDialogs, ShowHighScoresName, testing::ValuesIn(StoredNames),
                         [](const auto& info) { return std::string(info.param.name); });

// Every control where the dialogs put it, with its text.
struct Control {
    const char* dialog;
    const char* name;
    QRect geometry; // an empty size: the position only, the size follows the text
    QString text;
};

// A zero size checks only the position, for labels whose size follows their text.
const Control Controls[] = {
    {"seths", "Label1", {8, 8, 0, 0}, QStringLiteral("You set a new high score, enter your name:")},
    {"seths", "sl", {8, 24, 0, 0}, QString()},
    {"seths", "txt", {8, 40, 257, 21}, QString()},
    {"seths", "Button1", {160, 64, 49, 25}, QStringLiteral("Ok")},
    {"seths", "Button2", {216, 64, 49, 25}, QStringLiteral("Cancel")},
    {"viewhs", "lv", {8, 16, 513, 201}, QString()},
    {"viewhs", "Button1", {448, 224, 75, 25}, QStringLiteral("Ok")},
};

struct ListColumn {
    QString caption;
    int width;
    Qt::Alignment alignment;
};

TEST_F(HighScoreDialogs, ControlsAreWhereTheyBelong) {
    // The title, fixed size and font of each dialog are checked first.
    const std::pair<QDialog*, QString> dialogs[] = {{&seths, QStringLiteral("New high score!")},
                                                    {&viewhs, QStringLiteral("View High Scores")}};
    // Minimum and maximum must both equal these sizes, so neither dialog can be resized.
    const QSize sizes[] = {{274, 99}, {529, 257}};
    for (std::size_t i = 0; i < 2; ++i) {
        QDialog& dialog = *dialogs[i].first;
        EXPECT_EQ(dialog.windowTitle(), dialogs[i].second);
        EXPECT_EQ(dialog.minimumSize(), sizes[i]);
        EXPECT_EQ(dialog.maximumSize(), sizes[i]);
        EXPECT_EQ(dialog.font(), DialogFont());
    }
    for (const Control& control : Controls) {
        QDialog& dialog =
            std::string(control.dialog) == "seths" ? static_cast<QDialog&>(seths) : viewhs;
        const auto* widget = dialog.findChild<QWidget*>(QString::fromLatin1(control.name));
        ASSERT_NE(widget, nullptr) << control.dialog << "." << control.name;
        EXPECT_EQ(widget->pos(), control.geometry.topLeft()) << control.name;
        // Checked only where the table gives a size, per the rule in the struct.
        if (!control.geometry.size().isEmpty()) {
            EXPECT_EQ(widget->size(), control.geometry.size()) << control.name;
        }
        // A widget without a text property, such as the list view, yields an invalid value, which
        // reads as an empty string.
        EXPECT_EQ(widget->property("text").toString(), control.text) << control.name;
        EXPECT_TRUE(dialog.rect().contains(widget->geometry())) << control.name;
    }
    const auto button = [](QDialog& dialog, const char* name) {
        return dialog.findChild<QPushButton*>(name);
    };
    // Plain text, so a name or score holding markup is shown literally rather than rendered.
    EXPECT_EQ(seths.findChild<QLabel*>("Label1")->textFormat(), Qt::PlainText);
    EXPECT_EQ(seths.findChild<QLabel*>("sl")->textFormat(), Qt::PlainText);
    EXPECT_TRUE(button(seths, "Button1")->isDefault());
    EXPECT_FALSE(button(seths, "Button2")->isDefault());
    EXPECT_TRUE(button(viewhs, "Button1")->isDefault());

    const ListColumn columns[] = {
        {"Position", 20, Qt::AlignLeft}, {"Name", 200, Qt::AlignLeft},
        {"Score", 75, Qt::AlignRight},   {"Width", 50, Qt::AlignRight},
        {"Level", 50, Qt::AlignRight},   {"Lines", 50, Qt::AlignRight},
        {"Pieces", 50, Qt::AlignRight},
    };
    QTreeWidget& lv = this->lv();
    // The script must exist before ShowHighScores, which runs the list modally until the script's
    // Ok click.
    test::ModalScript script({Click("Button1")});
    viewhs.ShowHighScores(MakeHighScoreRows(before), -1);
    ASSERT_EQ(lv.columnCount(), 7);
    for (int i = 0; i < 7; ++i) {
        const ListColumn& column = columns[i];
        EXPECT_EQ(lv.headerItem()->text(i), column.caption);
        EXPECT_EQ(lv.columnWidth(i), column.width) << column.caption.toStdString();
        // Masks off the vertical bits, so only left or right alignment is compared.
        const auto horizontal = [](int alignment) {
            return Qt::Alignment(alignment) & Qt::AlignHorizontal_Mask;
        };
        EXPECT_EQ(horizontal(lv.headerItem()->textAlignment(i)), column.alignment);
        EXPECT_EQ(horizontal(lv.topLevelItem(0)->textAlignment(i)), column.alignment);
        EXPECT_FALSE(lv.topLevelItem(0)->flags() & Qt::ItemIsEditable);
    }
    // Opened from the menu, no row is selected.
    EXPECT_TRUE(lv.selectedItems().isEmpty());
    EXPECT_FALSE(lv.rootIsDecorated());
    EXPECT_FALSE(lv.isSortingEnabled());
    EXPECT_EQ(lv.editTriggers(), QAbstractItemView::NoEditTriggers);
}

TEST_F(HighScoreDialogs, ShowInTheMiddleOfTheScreen) {
    // An owner at 10,10 and 220 x 300 pixels, well away from the screen's centre, so a dialog
    // placed over its owner would fail the check.
    QWidget mainWindow;
    mainWindow.setGeometry(10, 10, 220, 300);
    mainWindow.show();
    SethsDialog owned(&mainWindow);
    for (QDialog* dialog : std::initializer_list<QDialog*>{&owned, &viewhs}) {
        QPoint centre;
        QPoint screenCentre;
        test::ModalScript script({[&](QDialog& shown) {
            centre = shown.geometry().center();
            // Takes the centre of the screen the dialog is actually on, so the check also holds on
            // a multi-screen setup.
            screenCentre = shown.screen()->geometry().center();
            shown.reject();
        }});
        dialog->exec();
        // A tolerance of 2 pixels in x plus y allows for rounding when halving the sizes.
        EXPECT_LE((centre - screenCentre).manhattanLength(), 2)
            << dialog->objectName().toStdString();
    }
}

// Only the name dialog has a Cancel button; Esc closes nothing else.
TEST_F(HighScoreDialogs, EscClosesOnlyTheNameDialog) {
    bool open = false;
    // After Esc the list must still be visible; Ok then closes it so the modal call can return.
    test::ModalScript script({[&open](QDialog& dialog) {
        Press(Qt::Key_Escape)(dialog);
        open = dialog.isVisible();
        Click("Button1")(dialog);
    }});
    viewhs.ShowHighScores(MakeHighScoreRows(before), -1);
    EXPECT_TRUE(open);
}

} // namespace
} // namespace kalvera
