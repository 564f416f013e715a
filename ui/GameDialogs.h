// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

#include <memory>

namespace kalvera {

class HoofdWindow;
class SetsDialog;
class SethsDialog;
class ViewhsDialog;

// The settings dialog and the two high-score dialogs of the main window. They live, hidden,
// until the end, and nothing of them shows before the player asks for one, so the first frame
// does not wait for them: they are made just after the main window's first paint, or at once
// should input reach the window before that. Until then the rules read the settings' defaults,
// which are what a new settings dialog holds.
class GameDialogs final : public QObject {
public:
    explicit GameDialogs(HoofdWindow& hoofd);
    ~GameDialogs() override;

    // Makes the dialogs and hands them to the main window, unless that is done already.
    void Make();
    bool Made() const { return sets != nullptr; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    HoofdWindow& hoofd;
    std::unique_ptr<SetsDialog> sets;
    std::unique_ptr<SethsDialog> seths;
    std::unique_ptr<ViewhsDialog> viewhs;
};

} // namespace kalvera
