// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SetsState.h"
#include "widgets/FixedDialog.h"

class QCheckBox;
class QPushButton;

namespace kalvera {

class RadioGroup;
class SpinEdit;

// The settings dialog: the core's settings shown as controls. Loaded from them before it is
// shown and read back once it has closed; there is no Cancel, so the close box keeps what the
// controls hold as well.
class SetsDialog final : public FixedDialog {
    Q_OBJECT

public:
    explicit SetsDialog(QWidget* parent = nullptr);

    void Load(const SetsState& state);
    SetsState State() const;

private:
    // The controls, in tab order; each carries its name as object name.
    QPushButton* Button1 = nullptr;
    RadioGroup* Method = nullptr;
    QCheckBox* Growth = nullptr;
    SpinEdit* lvls = nullptr;
    QCheckBox* nextlevel = nullptr;
    SpinEdit* pieces = nullptr;
    RadioGroup* stb = nullptr;
};

} // namespace kalvera
