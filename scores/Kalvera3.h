#pragma once

#include "FixedDialog.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace kalvera {

// "New high score!": asks a player with a qualifying score for a name. The edit box keeps
// whatever was typed last, for the next game.
class Tseths final : public FixedDialog {
    Q_OBJECT

public:
    explicit Tseths(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QLabel* sl = nullptr; // the score
    QLineEdit* txt = nullptr;
    QPushButton* Button1 = nullptr; // Ok
    QPushButton* Button2 = nullptr; // Cancel

protected:
    void showEvent(QShowEvent* event) override;
};

} // namespace kalvera
