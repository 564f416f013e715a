// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HoofdWindow.h"

#include "AnsiText.h"
#include "Dpi.h"
#include "PadMoves.h"
#include "PerformanceClock.h"
#include "SethsDialog.h"
#include "SetsDialog.h"
#include "ViewhsDialog.h"
#include "core/WindowLayout.h"
#include "game/StatusText.h"

#include <algorithm>

namespace kalvera {

namespace {

constexpr const wchar_t* WindowClass = L"Kalvera";
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
// A small tool-window frame; still a button on the taskbar, as the player's one window.
constexpr DWORD ExStyle = WS_EX_TOOLWINDOW | WS_EX_APPWINDOW;
constexpr UINT BaseDpi = USER_DEFAULT_SCREEN_DPI;
// Menu command ids: an item's index in the menu plus one, as 0 means no choice.
constexpr UINT FirstMenuId = 1;

// The key table's codes are the virtual-key codes, and the core does nothing but repaint for a
// code it does not know: every key goes to it as it comes.
int32_t KeyCodeOf(WPARAM key) {
    return static_cast<int32_t>(key);
}

COLORREF ToColour(const Rgb& c) {
    return RGB(c.R, c.G, c.B);
}

} // namespace

HoofdWindow::HoofdWindow(HINSTANCE instance)
    : Instance(instance), Background(CreateSolidBrush(ToColour(hoofdBackground))),
      Status(Widen(InitialCaption)), hoofd(Random, Store, *this) {}

HoofdWindow::~HoofdWindow() {
    if (Window)
        DestroyWindow(Window);
    if (Menu)
        DestroyMenu(Menu);
    if (Font)
        DeleteObject(Font);
    DeleteObject(Background);
}

bool HoofdWindow::Create(int show) {
    WNDCLASSEXW wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = Proc;
    wc.hInstance = Instance;
    wc.hIcon = LoadIconW(Instance, L"IDI_ICON1");
    wc.hIconSm = static_cast<HICON>(LoadImageW(Instance, L"IDI_ICON1", IMAGE_ICON,
                                               GetSystemMetrics(SM_CXSMICON),
                                               GetSystemMetrics(SM_CYSMICON), 0));
    wc.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
    wc.hbrBackground = Background;
    wc.lpszClassName = WindowClass;
    if (!RegisterClassExW(&wc))
        return false;

    Menu = CreatePopupMenu();
    for (std::size_t i = 0; i < PopupMenu1.size(); ++i) {
        const MenuEntry& entry = PopupMenu1[i];
        if (std::string_view(entry.Caption) == "-")
            AppendMenuW(Menu, MF_SEPARATOR, 0, nullptr);
        else
            AppendMenuW(Menu, MF_STRING, FirstMenuId + i, Widen(entry.Caption).c_str());
    }

    // Made hidden, then sized for its screen and centred there before it first shows.
    if (!CreateWindowExW(ExStyle, WindowClass, Widen(hoofdCaption).c_str(), Style, CW_USEDEFAULT,
                         CW_USEDEFAULT, 0, 0, nullptr, nullptr, Instance, this))
        return false;
    if (!Parts.Create(Instance, Window, Status))
        return false;
    Rescale(WindowDpi(Window), nullptr);
    hoofd.FormCreate();
    ShowWindow(Window, show);
    UpdateWindow(Window);
    Pads.Look();
    UpdatePadTimer();
    return true;
}

LRESULT CALLBACK HoofdWindow::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self =
            static_cast<HoofdWindow*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        self->Window = window;
    }
    auto* self = reinterpret_cast<HoofdWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!self)
        return DefWindowProcW(window, message, wParam, lParam);
    return self->Handle(message, wParam, lParam);
}

LRESULT HoofdWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_ERASEBKGND:
        return 1; // every pixel of the client area is painted
    case WM_KEYDOWN:
        hoofd.FormKeyDown(KeyCodeOf(wParam));
        return 0;
    case WM_SYSKEYDOWN:
        // Keys with Alt held, and F10: the game sees them, then the system (Alt+F4).
        hoofd.FormKeyDown(KeyCodeOf(wParam));
        break;
    case WM_CONTEXTMENU:
        hoofd.FormContextMenu();
        return 0;
    case WM_COMMAND:
        if (HIWORD(wParam) == 0 && LOWORD(wParam) >= FirstMenuId &&
            LOWORD(wParam) < FirstMenuId + PopupMenu1.size()) {
            hoofd.MenuClick(PopupMenu1[LOWORD(wParam) - FirstMenuId].Item);
            return 0;
        }
        break;
    case WM_TIMER:
        if (wParam == Timer1) {
            hoofd.Timer1Timer(ClockReading(), IsActive());
            return 0;
        }
        if (wParam == PadTimer) {
            PadFrame();
            return 0;
        }
        break;
    case WmPadPress:
        PadPress(static_cast<PadButton>(wParam));
        return 0;
    case WM_DEVICECHANGE:
        // Sent to every top-level window when a device comes or goes. XInput may be a moment
        // later to see a new pad: the frames look for it a while.
        PadSettle = PadSettleFrames;
        Pads.Look();
        UpdatePadTimer();
        return TRUE;
    case WM_ACTIVATE:
        hoofd.ActivationChanged(LOWORD(wParam) != WA_INACTIVE);
        break;
    case WM_ACTIVATEAPP:
        if (!wParam)
            hoofd.ActivationChanged(false);
        AppActive = wParam != 0;
        UpdatePadTimer();
        break;
    case WM_DPICHANGED: {
        const auto* suggested = reinterpret_cast<const RECT*>(lParam);
        const POINT place{suggested->left, suggested->top};
        Rescale(LOWORD(wParam), &place);
        return 0;
    }
    case WM_DESTROY:
        SetTimer(false);
        PostQuitMessage(0);
        return 0;
    case WM_NCDESTROY:
        Window = nullptr;
        break;
    default:
        break;
    }
    return DefWindowProcW(Window, message, wParam, lParam);
}

void HoofdWindow::Rescale(UINT dpi, const POINT* place) {
    // Whole numbers only, so every tile is a block of whole pixels.
    Scale = std::max<int32_t>(1, static_cast<int32_t>(dpi / BaseDpi));
    Sheet.Load(Instance, Scale);
    if (Font)
        DeleteObject(Font);
    Font = CreateFontW(-11 * Scale, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                       OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       DEFAULT_PITCH | FF_SWISS, L"MS Sans Serif");

    RECT frame{0, 0, ClientWidth * Scale, ClientHeight * Scale};
    AdjustFrameForDpi(frame, Style, ExStyle, dpi);
    const int32_t width = frame.right - frame.left;
    const int32_t height = frame.bottom - frame.top;
    POINT corner;
    if (place) {
        corner = *place;
    } else {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &monitor);
        const RECT& work = monitor.rcWork;
        const Point centred = CentreOn(
            {work.left, work.top, work.right - work.left, work.bottom - work.top}, width, height);
        corner = {centred.X, centred.Y};
    }
    SetWindowPos(Window, nullptr, corner.x, corner.y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    Parts.Place(Scale);
    InvalidateRect(Window, nullptr, FALSE);
}

void HoofdWindow::Paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(Window, &ps);
    Sheet.Copy(dc, Shown);
    PaintStatus(dc);
    EndPaint(Window, &ps);
}

void HoofdWindow::PaintView(const ViewCells& view) {
    // Copied at once, as the rules ask, and kept for the next WM_PAINT.
    Shown = view;
    if (!Window)
        return;
    HDC dc = GetDC(Window);
    Sheet.Copy(dc, view);
    ReleaseDC(Window, dc);
}

void HoofdWindow::PaintStatus(HDC dc) const {
    // A panel with a lowered bevel under the view, its text centred.
    RECT panel{0, ViewHeight * Scale, ClientWidth * Scale, ClientHeight * Scale};
    FillRect(dc, &panel, Background);
    DrawEdge(dc, &panel, BDR_SUNKENOUTER, BF_RECT);
    HGDIOBJ old = SelectObject(dc, Font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, ToColour(StatusTextColour));
    DrawTextW(dc, Status.c_str(), static_cast<int>(Status.size()), &panel,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, old);
}

void HoofdWindow::UpdateStatus(const std::string& text) {
    std::wstring status = Widen(text);
    if (status == Status)
        return;
    Status = std::move(status);
    Parts.SetStatus(Status);
    if (!Window)
        return;
    HDC dc = GetDC(Window);
    PaintStatus(dc);
    ReleaseDC(Window, dc);
}

void HoofdWindow::OpenMenu(MenuPlace place) {
    POINT at{0, 0};
    if (place == MenuPlace::ClientOrigin)
        ClientToScreen(Window, &at);
    else
        GetCursorPos(&at);
    // Opened by a key, it opens on its first item, which a screen reader then reads: the
    // menu's own loop takes this Down as its first key.
    if (place == MenuPlace::ClientOrigin)
        PostMessageW(Window, WM_KEYDOWN, VK_DOWN, 0);
    // The chosen item comes back as WM_COMMAND once the key or click that opened the menu
    // has been handled.
    TrackPopupMenu(Menu, TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, Window,
                   nullptr);
    hoofd.MenuClosed();
}

void HoofdWindow::ShowSettings(const SetsControls& controls) {
    SetsDialog sets(controls);
    sets.Run(Window, Scale);
    hoofd.SettingsClosed(sets.Values());
}

void HoofdWindow::AskName(int32_t score, const std::string& name) {
    SethsDialog seths(score, name);
    const bool ok = seths.Run(Window, Scale) == IDOK;
    hoofd.NameEntered(ok, seths.Name());
}

void HoofdWindow::ShowHighScores(const HighScoreRows& rows, int32_t selected) {
    ViewhsDialog viewhs(rows, selected);
    viewhs.Run(Window, Scale);
    hoofd.HighScoresClosed();
}

void HoofdWindow::SetTimer(bool running) {
    // A stopped timer sends no messages at all, so a waiting game costs nothing.
    if (!Window || running == TimerRunning)
        return;
    TimerRunning = running;
    if (running)
        ::SetTimer(Window, Timer1, static_cast<UINT>(TimerInterval), nullptr);
    else
        KillTimer(Window, Timer1);
}

bool HoofdWindow::IsActive() const {
    return GetForegroundWindow() == Window;
}

void HoofdWindow::DescribeView(const std::string& text) {
    Parts.Describe(Widen(text));
}

void HoofdWindow::Announce(const std::string& text) {
    Parts.Say(Widen(text));
}

void HoofdWindow::UpdatePadTimer() {
    const bool wanted = Window && AppActive && (Pads.Any() || PadSettle > 0);
    if (wanted == PadTimerRunning)
        return;
    PadTimerRunning = wanted;
    // Buttons held while the pads were not read are no presses.
    Presses.Pause();
    // About one frame of a 60 Hz screen.
    if (wanted)
        ::SetTimer(Window, PadTimer, 16, nullptr);
    else
        KillTimer(Window, PadTimer);
}

bool HoofdWindow::InFront() const {
    HWND front = GetForegroundWindow();
    return front && (front == Window || GetWindow(front, GW_OWNER) == Window);
}

void HoofdWindow::PadFrame() {
    if (PadSettle > 0)
        --PadSettle;
    bool unplugged = false;
    const PadButtons held = Pads.Read(unplugged);
    if (unplugged)
        hoofd.PadUnplugged();
    UpdatePadTimer();
    if (!Pads.Any())
        return;
    if (!InFront()) {
        Presses.Pause();
        return;
    }
    const PadPlace place = hoofd.PadPlaceNow();
    for (const PadButton button : Presses.Read(held, static_cast<int64_t>(GetTickCount64()), place))
        PostMessageW(Window, WmPadPress, static_cast<WPARAM>(button), 0);
}

void HoofdWindow::PadPress(PadButton button) {
    const PadMove move = hoofd.PadPressed(button);
    if (move == PadMove::None)
        return;
    if (hoofd.MenuOpen())
        CarryOutInMenu(Window, move);
    else if (HWND dialog = GetForegroundWindow(); dialog && GetWindow(dialog, GW_OWNER) == Window)
        CarryOutInDialog(dialog, move);
}

void HoofdWindow::CloseWindow() {
    if (Window)
        DestroyWindow(Window);
}

} // namespace kalvera
