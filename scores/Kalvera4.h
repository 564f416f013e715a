#pragma once

#include "FixedDialog.h"

#include <QStringList>

class QPushButton;
class QTreeWidget;

namespace kalvera {

// "View High Scores": the table of ten as a report-style list, one row per entry.
class Tviewhs final : public FixedDialog {
    Q_OBJECT

public:
    explicit Tviewhs(QWidget* parent = nullptr);

    // Adds a row: position, name, score, width, level, lines, pieces.
    void AddRow(const QStringList& texts);

    QTreeWidget* lv = nullptr;
    QPushButton* Button1 = nullptr; // Ok
};

} // namespace kalvera
