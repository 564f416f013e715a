// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/SetsState.h"
#include "widgets/FixedDialog.h"

#include <vector>

namespace kalvera {

// The settings dialog: built from the core's list of its controls, loaded from the list it is
// handed before it is shown and read back by the same index once it has closed; there is no
// Cancel, so the close box keeps what the controls hold as well.
class SetsDialog final : public FixedDialog {
    Q_OBJECT

public:
    explicit SetsDialog(QWidget* parent = nullptr);

    void Load(const SetsControls& controls);
    std::vector<SetsValue> Values() const;

private:
    // The controls in tab order, each with its name as object name; a label too.
    std::vector<QWidget*> widgets;
};

} // namespace kalvera
