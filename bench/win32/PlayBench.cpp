// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlayBench.h"

#include "Measure.h"
#include "bench/KeepPlaying.h"
#include "core/Thoofd.h"
#include "core/WindowLayout.h"
#include "game/ClockRandom.h"
#include "game/KeyTable.h"
#include "scores/RegistryStore.h"
#include "win32/PerformanceClock.h"
#include "win32/TileSheet.h"

#include <cstdio>

namespace kalvera::bench {

namespace {

// PlayProc handles only WM_TIMER messages with this id.
constexpr UINT_PTR Timer1 = 1;

// The game's window without its dialogs: the view copied tile by tile, the 10 ms timer.
class PlayWindow final : public Frontend {
public:
    // Members start in declaration order, so Random and Store exist before hoofd gets them; hoofd
    // also gets this window as its frontend.
    PlayWindow() : hoofd(Random, Store, *this) {}

    HWND Window = nullptr;
    TileSheet Sheet;
    // Ticks sums what Timer1Timer reports; TimerMessages counts WM_TIMER messages, each of which
    // can carry one or two ticks.
    long long Ticks = 0, TimerMessages = 0;
    ClockRandom Random;
    RegistryStore Store; // read at the start, never written: the game never ends here
    Thoofd hoofd;

    // Paints at once through GetDC, outside WM_PAINT, each time the game hands over a view.
    void PaintView(const ViewCells& view) override {
        HDC dc = GetDC(Window);
        Sheet.Copy(dc, view);
        ReleaseDC(Window, dc);
    }
    void UpdateStatus(const std::string&) override {}
    void OpenMenu(MenuPlace) override {}
    // This and the next two answer at once with nothing changed, so no dialog the game asks for
    // waits on a user.
    void ShowSettings(const SetsControls& controls) override {
        hoofd.SettingsClosed(ValuesOf(controls));
    }
    void AskName(int32_t, const std::string& name) override { hoofd.NameEntered(false, name); }
    void ShowHighScores(const HighScoreRows&, int32_t) override { hoofd.HighScoresClosed(); }
    // The scope operator is needed because this member hides the API's SetTimer; setting the same
    // id again replaces the running timer.
    void SetTimer(bool running) override {
        if (running)
            ::SetTimer(Window, Timer1, static_cast<UINT>(TimerInterval), nullptr);
        else
            KillTimer(Window, Timer1);
    }
    void CloseWindow() override {}
};

// The window procedure has no other way to reach the object; RunPlay sets it before creating the
// window.
PlayWindow* Play = nullptr;

LRESULT CALLBACK PlayProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_TIMER && wParam == Timer1) {
        // Held at level 9 before each message's ticks: a message runs one or two, too few for
        // a piece to fall through the board.
        ++Play->TimerMessages;
        KeepPlaying(Play->hoofd.Game().State);
        // The count of ticks run for this message comes back and is added to Ticks.
        Play->Ticks += Play->hoofd.Timer1Timer(ClockReading(), true);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Handles messages for `seconds`.
void Pump(double seconds) {
    const double end = Seconds() + seconds;
    for (double now = Seconds(); now < end; now = Seconds()) {
        // Waits for input or for the time left, plus 1 ms so a remainder under a millisecond does
        // not become a zero wait: 0.4 ms left waits 0 + 1 = 1 ms.
        MsgWaitForMultipleObjects(0, nullptr, FALSE, static_cast<DWORD>((end - now) * 1000) + 1,
                                  QS_ALLINPUT);
        MSG message;
        // All queued messages are handled before the time is checked again.
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
}

} // namespace

int RunPlay(HINSTANCE instance, double seconds) {
    PlayWindow play;
    Play = &play;
    if (!play.Sheet.Load(instance, 1))
        return 1;
    WNDCLASSW wc{};
    wc.lpfnWndProc = PlayProc;
    wc.hInstance = instance;
    wc.lpszClassName = L"KalveraPlay";
    RegisterClassW(&wc);
    play.Window = CreateWindowW(L"KalveraPlay", L"play", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CW_USEDEFAULT, CW_USEDEFAULT, ClientWidth + 16, ClientHeight + 40,
                                nullptr, nullptr, instance, nullptr);
    play.hoofd.FormCreate();
    play.hoofd.ActivationChanged(true);
    // A second with no game running: timer messages counted here came before any game.
    Pump(1);
    std::printf("state=before-game timer_messages=%lld\n", play.TimerMessages);

    // Space starts the game; level 9 is set after it.
    play.hoofd.FormKeyDown(KeySpace);
    play.hoofd.Game().State.Level = 9;
    // CPU time, wall time and Ticks start from here, after the game has begun.
    const double cpu = CpuSeconds(GetCurrentProcess());
    const double start = Seconds();
    play.Ticks = 0;
    Pump(seconds);
    const double wall = Seconds() - start;
    // CPU seconds over wall seconds times 100: 0.5 s of CPU in 10 s prints 5.00.
    std::printf("state=level-9 ticks_per_s=%.2f cpu_percent=%.2f timer_messages_per_s=%.1f\n",
                static_cast<double>(play.Ticks) / wall,
                (CpuSeconds(GetCurrentProcess()) - cpu) / wall * 100,
                static_cast<double>(play.TimerMessages) / wall);
    // The window goes while play still exists; play itself ends when RunPlay returns.
    DestroyWindow(play.Window);
    return 0;
}

} // namespace kalvera::bench
