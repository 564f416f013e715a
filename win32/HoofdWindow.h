// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TileSheet.h"
#include "WindowParts.h"
#include "XInputPads.h"
#include "core/Thoofd.h"
#include "game/ClockRandom.h"
#include "scores/RegistryStore.h"

#include <string>

#include <windows.h>

namespace kalvera {

// The main window: the view, the status panel, the keys, the timer and the popup menu, over
// the core's Thoofd. It lives for the whole run; closing it ends the program.
class HoofdWindow final : public Frontend {
public:
    explicit HoofdWindow(HINSTANCE instance);
    ~HoofdWindow() override;
    HoofdWindow(const HoofdWindow&) = delete;
    HoofdWindow& operator=(const HoofdWindow&) = delete;

    // Creates the window, loads the high-score table and shows the window centred; false when
    // the window could not be made.
    bool Create(int show);

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

    // Frontend
    void PaintView(const ViewCells& view) override;
    void UpdateStatus(const std::string& text) override;
    void OpenMenu(MenuPlace place) override;
    void ShowSettings(const SetsControls& controls) override;
    void AskName(int32_t score, const std::string& name) override;
    void ShowHighScores(const HighScoreRows& rows, int32_t selected) override;
    void SetTimer(bool running) override;
    void CloseWindow() override;
    void DescribeView(const std::string& text) override;
    void Announce(const std::string& text) override;

    void Paint();
    void PaintStatus(HDC dc) const;
    // Whether this is the active application and the main window its active window.
    bool IsActive() const;
    // Sizes the window, its tiles and its font for a screen of `dpi`; `place` is where the
    // window's top-left corner goes, or null to centre it on its screen.
    void Rescale(UINT dpi, const POINT* place);
    // The pads are read once a frame while one is connected and the program is in front;
    // with none nothing runs, until the system says that devices changed.
    void UpdatePadTimer();
    void PadFrame();
    void PadPress(PadButton button);
    // Whether the main window or one of its dialogs is the foreground window.
    bool InFront() const;

    HINSTANCE Instance;
    HWND Window = nullptr;
    HMENU Menu = nullptr;
    HFONT Font = nullptr;
    HBRUSH Background = nullptr;
    TileSheet Sheet;
    int32_t Scale = 1;
    std::wstring Status;
    WindowParts Parts;

    static constexpr UINT_PTR Timer1 = 1; // the 10 ms timer's id
    bool TimerRunning = false;
    static constexpr UINT_PTR PadTimer = 2;
    // A press handed from the pad timer to the message loop, so a dialog it opens runs its
    // loop outside the timer's message.
    static constexpr UINT WmPadPress = WM_APP + 1;
    bool PadTimerRunning = false;
    // Frames left to look for a pad after the system said devices changed: about 2 s.
    static constexpr int32_t PadSettleFrames = 120;
    int32_t PadSettle = 0;
    bool AppActive = true;
    XInputPads Pads;
    PadPresses Presses;
    ViewCells Shown{}; // the view last painted, for WM_PAINT

    ClockRandom Random;
    RegistryStore Store;
    Thoofd hoofd;
};

} // namespace kalvera
