// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "widgets/FixedDialog.h"

class QLabel;
class QLineEdit;

namespace kalvera {

// "New high score!": asks a player with a qualifying score for a name.
class SethsDialog final : public FixedDialog {
    Q_OBJECT

public:
    explicit SethsDialog(QWidget* parent = nullptr);

    // Shows the dialog modally with `score` and the edit box holding `name`; returns whether
    // it closed with Ok, and leaves in `name` what the edit box held, whatever the button.
    bool Ask(int32_t score, QString& name);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* sl = nullptr; // the score
    QLineEdit* txt = nullptr;
};

} // namespace kalvera
