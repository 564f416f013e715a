// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ViewhsDialog.h"

#include "widgets/LayoutControls.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace kalvera {
namespace {

// Header captions and every cell use this, so a column's heading and its entries line up, always
// vertically centred.
Qt::Alignment AlignmentOf(const HighScoreColumn& column) {
    return (column.RightAligned ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// Stored names are 8-bit text of the system's code page; bytes that do not decode show as
// replacement characters.
QString NameText(const std::string& bytes) {
    return QString::fromLocal8Bit(QByteArray::fromStdString(bytes));
}

} // namespace

ViewhsDialog::ViewhsDialog(QWidget* parent) : FixedDialog(parent, viewhsDialog, false) {
    lv = Place(new QTreeWidget(this), ControlNamed(viewhsControls, "lv"));
    // A flat report: no tree lines, no sorting, no editing, columns as wide as set.
    lv->setRootIsDecorated(false);
    lv->setItemsExpandable(false);
    lv->setSortingEnabled(false);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setStretchLastSection(false);
    lv->header()->setSectionsMovable(false);
    lv->header()->setMinimumSectionSize(0); // "Position" is narrower than the style's minimum
    // Caption, alignment and width of each column come from HighScoreColumns at the same index.
    lv->setColumnCount(static_cast<int>(HighScoreColumns.size()));
    for (int i = 0; i < static_cast<int>(HighScoreColumns.size()); ++i) {
        const HighScoreColumn& column = HighScoreColumns[static_cast<std::size_t>(i)];
        lv->headerItem()->setText(i, QString::fromLatin1(column.Caption));
        lv->headerItem()->setTextAlignment(i, AlignmentOf(column));
        lv->setColumnWidth(i, column.Width);
    }

    constexpr const Control& Button1 = ControlNamed(viewhsControls, "Button1");
    auto* ok = Place(new QPushButton(ControlText(Button1), this), Button1);
    // As the default button, it also takes Enter; clicking it accepts the dialog.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void ViewhsDialog::ShowHighScores(const HighScoreRows& rows, int32_t selected) {
    // Rows from an earlier show are removed first, so each call lists exactly `rows`.
    lv->clear();
    for (const HighScoreRow& row : rows) {
        QStringList texts;
        // Every cell is first taken as UTF-8. Column 1, the name, is then rebuilt from the local
        // code page, so each row needs at least two cells.
        for (const std::string& text : row)
            texts << QString::fromStdString(text);
        texts[1] = NameText(row[1]);
        // Giving lv as the parent appends the item at top level, so row i of `rows` is top-level
        // item i, the index `selected` refers to.
        auto* item = new QTreeWidgetItem(lv, texts);
        for (int i = 0; i < static_cast<int>(HighScoreColumns.size()); ++i)
            item->setTextAlignment(i, AlignmentOf(HighScoreColumns[static_cast<std::size_t>(i)]));
    }
    // topLevelItem gives null past the last row, so an out-of-range index ends up with no
    // selection, the same as -1.
    if (QTreeWidgetItem* item = selected >= 0 ? lv->topLevelItem(selected) : nullptr) {
        lv->setCurrentItem(item);
        lv->scrollToItem(item);
    } else {
        // The current item and the selection are both cleared so no row from an earlier show stays
        // highlighted.
        lv->setCurrentItem(nullptr);
        lv->clearSelection();
        lv->scrollToTop();
    }
    // Blocks until the dialog closes; how it closed is not used.
    exec();
}

} // namespace kalvera
