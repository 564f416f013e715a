// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PixelDialog.h"

#include <string>

namespace kalvera {

// "New high score!": the score above an edit box for the name. The name comes and goes as
// the bytes the table stores.
class SethsDialog final : public PixelDialog {
public:
    SethsDialog(int32_t score, const std::string& name);
    // What the edit box held when the dialog closed.
    const std::string& Name() const { return Typed; }

private:
    void Load() override;
    void Closing(INT_PTR result) override;

    int32_t Score;
    std::string Typed;
};

} // namespace kalvera
