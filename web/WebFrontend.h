// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Frontend.h"

namespace kalvera {

// The core's calls, handed to the page's script (the object `front` of the module). The
// dialogs and the menu are asynchronous there: each reports its closing through the bridge.
class WebFrontend final : public Frontend {
public:
    void PaintView(const ViewCells& view) override;
    void UpdateStatus(const std::string& text) override;
    void OpenMenu(MenuPlace place) override;
    void ShowSettings(const SetsControls& controls) override;
    void AskName(int32_t score, const std::string& name) override;
    void ShowHighScores(const HighScoreRows& rows, int32_t selected) override;
    void SetTimer(bool running) override;
    void CloseWindow() override;
};

} // namespace kalvera
