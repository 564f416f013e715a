/*
 * Shows the high-score table as a read-only, flat list in a fixed-size dialog. The Columns table
 * is the one source for each column's caption, width and alignment. The constructor uses it to
 * build the header, and AddRow uses it to align every cell of a row. Callers fill the list by
 * calling AddRow once per row, in display order.
 */
#include "Kalvera4.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

#include <array>

namespace kalvera {
namespace {

struct Column {
    const char* Caption;
    int Width;
    Qt::Alignment Alignment;
};

constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;

// The array index is the column index. The texts given to AddRow must follow this order: Position,
// Name, Score, Width, Level, Lines, Pieces.
constexpr std::array<Column, 7> Columns{{
    {"Position", 20, Left},
    {"Name", 200, Left},
    {"Score", 75, Right},
    {"Width", 50, Right},
    {"Level", 50, Right},
    {"Lines", 50, Right},
    {"Pieces", 50, Right},
}};

} // namespace

Tviewhs::Tviewhs(QWidget* parent)
    : FixedDialog(parent, QStringLiteral("View High Scores"), {529, 257}) {
    setObjectName(QStringLiteral("viewhs"));

    lv = new QTreeWidget(this);
    lv->setObjectName(QStringLiteral("lv"));
    lv->setGeometry(8, 16, 513, 201);
    // A flat report: no tree lines, no sorting, no editing, columns as wide as set.
    lv->setRootIsDecorated(false);
    lv->setItemsExpandable(false);
    lv->setSortingEnabled(false);
    lv->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lv->header()->setStretchLastSection(false);
    lv->header()->setSectionsMovable(false);
    lv->header()->setMinimumSectionSize(0); // "Position" is narrower than the style's minimum
    lv->setColumnCount(static_cast<int>(Columns.size()));
    for (int i = 0; i < static_cast<int>(Columns.size()); ++i) {
        const Column& column = Columns[static_cast<std::size_t>(i)];
        lv->headerItem()->setText(i, QString::fromLatin1(column.Caption));
        lv->headerItem()->setTextAlignment(i, column.Alignment);
        lv->setColumnWidth(i, column.Width);
    }

    Button1 = new QPushButton(QStringLiteral("Ok"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(448, 224, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

void Tviewhs::AddRow(const QStringList& texts) {
    // Constructing the item with lv as parent appends it to the end of the list. With sorting off,
    // rows stay in the order AddRow was called.
    auto* item = new QTreeWidgetItem(lv, texts);
    // Items do not take the header's alignment, so each cell is aligned again, numbers to the
    // right.
    for (int i = 0; i < static_cast<int>(Columns.size()); ++i) {
        item->setTextAlignment(i, Columns[static_cast<std::size_t>(i)].Alignment);
    }
}

} // namespace kalvera
