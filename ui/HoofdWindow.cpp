// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HoofdWindow.h"

#include "Activation.h"
#include "PaintView.h"
#include "SethsDialog.h"
#include "SetsDialog.h"
#include "ViewhsDialog.h"
#include "WindowStyle.h"
#include "core/WindowLayout.h"
#include "game/KeyTable.h"
#include "game/StatusText.h"
#include "scores/HighScoreStore.h"
#include "widgets/FixedDialog.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>

namespace kalvera {

namespace {

struct KeyMapping {
    int QtKey;
    int32_t Code;
};
constexpr KeyMapping KeyMap[] = {
    {Qt::Key_Return, KeyEnter}, {Qt::Key_Enter, KeyEnter}, {Qt::Key_Shift, KeyShift},
    {Qt::Key_Control, KeyCtrl}, {Qt::Key_Escape, KeyEsc},  {Qt::Key_Space, KeySpace},
    {Qt::Key_Left, KeyLeft},    {Qt::Key_Up, KeyUp},       {Qt::Key_Right, KeyRight},
    {Qt::Key_Down, KeyDown},    {Qt::Key_F2, KeyF2},       {Qt::Key_F3, KeyF3},
};

// Names are kept as the system code page's bytes.
std::string NameBytes(const QString& name) {
    return name.toLocal8Bit().toStdString();
}

} // namespace

int32_t KeyCodeOf(int qtKey) {
    for (const KeyMapping& k : KeyMap)
        if (k.QtKey == qtKey)
            return k.Code;
    return 0;
}

HoofdWindow::HoofdWindow(std::unique_ptr<HighScoreStore> store)
    // A fixed frame with a close box and no maximise button, kept on the taskbar.
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      store(std::move(store)), hoofd(random, *this->store, *this) {
    setObjectName("hoofd");
    setWindowTitle(hoofdCaption);
    setFixedSize(ClientWidth, ClientHeight);
    ApplyWindowStyle(*this);
    setFocusPolicy(Qt::StrongFocus);
    // The view is painted whole on every paint: no background fill needed beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    // Under Wayland Qt hands the compositor no window icon (the desktop takes it from the desktop
    // entry): only a frame Qt draws itself would show it, over the start of this narrow title.
    if (!OnWayland()) {
        QIcon icon;
        icon.addFile(":/icon-16.png", QSize(16, 16));
        icon.addFile(":/icon-32.png", QSize(32, 32));
        setWindowIcon(icon);
    }

    stb = new QLabel(InitialCaption, this);
    stb->setObjectName("stb");
    stb->setGeometry(0, ViewHeight, ClientWidth, StatusHeight);
    stb->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    stb->setAlignment(Qt::AlignCenter);
    stb->setTextFormat(Qt::PlainText);
    stb->setAutoFillBackground(true);

    CreateMenu();

    Timer1.setObjectName("Timer1");
    Timer1.setInterval(TimerInterval);
    Timer1.setTimerType(Qt::PreciseTimer);
    clock.start();
    connect(&Timer1, &QTimer::timeout, this, [this] {
        hoofd.Timer1Timer(clock.nsecsElapsed() / (1'000'000'000 / ClockFrequency),
                          IsActiveForTicks());
    });
    connect(qApp, &QApplication::applicationStateChanged, this, &HoofdWindow::ActivationChanged);

    im = QPixmap(":/tiles.png");
    hoofd.FormCreate();
}

HoofdWindow::~HoofdWindow() = default;

void HoofdWindow::AttachDialogs(SetsDialog* settings, SethsDialog* newHighScore,
                                ViewhsDialog* viewer) {
    sets = settings;
    seths = newHighScore;
    viewhs = viewer;
}

void HoofdWindow::CreateMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    // Hidden with or without an item chosen; a chosen item comes as well.
    connect(PopupMenu1, &QMenu::aboutToHide, this, [this] { hoofd.MenuClosed(); });
    for (const MenuEntry& entry : kalvera::PopupMenu1) {
        const bool separator = entry.Item == MenuItem::N1;
        QAction* action = separator ? PopupMenu1->addSeparator()
                                    : PopupMenu1->addAction(QString::fromLatin1(entry.Caption));
        action->setObjectName(QString::fromLatin1(entry.Name));
        if (!separator)
            connect(action, &QAction::triggered, this,
                    [this, item = entry.Item] { hoofd.MenuClick(item); });
    }
}

bool HoofdWindow::IsActiveForTicks() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive &&
           QApplication::activeWindow() == this;
}

void HoofdWindow::ActivationChanged() {
    hoofd.ActivationChanged(IsActiveForTicks());
}

void HoofdWindow::PaintView(const ViewCells& view) {
    // Painted now, as the rules ask; paintEvent copies these cells, so a fall composes its view
    // once.
    shown = view;
    repaint(0, 0, ClientWidth, ViewHeight);
}

void HoofdWindow::UpdateStatus(const std::string& text) {
    stb->setText(QString::fromStdString(text));
}

void HoofdWindow::OpenMenu(MenuPlace place) {
    PopupMenu1->popup(place == MenuPlace::ClientOrigin ? mapToGlobal(QPoint(0, 0)) : pointer);
}

void HoofdWindow::ShowSettings(const SetsControls& controls) {
    if (!sets) {
        hoofd.SettingsClosed(ValuesOf(controls));
        return;
    }
    sets->Load(controls);
    sets->exec();
    hoofd.SettingsClosed(sets->Values());
}

void HoofdWindow::AskName(int32_t score, const std::string& name) {
    QString text = QString::fromLocal8Bit(QByteArray::fromStdString(name));
    const bool ok = seths && seths->Ask(score, text);
    hoofd.NameEntered(ok, NameBytes(text));
}

void HoofdWindow::ShowHighScores(const HighScoreRows& rows, int32_t selected) {
    // After a new entry the name dialog has just closed.
    SettleActivation(*this);
    if (viewhs)
        viewhs->ShowHighScores(rows, selected);
    hoofd.HighScoresClosed();
}

void HoofdWindow::SetTimer(bool running) {
    if (running)
        Timer1.start();
    else
        Timer1.stop();
}

void HoofdWindow::CloseWindow() {
    close();
}

void HoofdWindow::paintEvent(QPaintEvent*) {
    // The window may have moved to a screen of another pixel density.
    const int ratio = SheetRatio(devicePixelRatioF());
    if (im.devicePixelRatio() != ratio)
        im = LoadTileSheet(ratio);
    QPainter painter(this);
    CopyTiles(painter, im, shown);
}

void HoofdWindow::keyPressEvent(QKeyEvent* event) {
    hoofd.FormKeyDown(KeyCodeOf(event->key()));
}

void HoofdWindow::contextMenuEvent(QContextMenuEvent* event) {
    // Where the pointer was when the click came, even if it has moved on since.
    pointer = event->globalPos();
    hoofd.FormContextMenu();
}

void HoofdWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange) {
        ActivationChanged();
        // Where Qt draws the frame itself under Wayland, it adds it after the first paint, and
        // the status panel's first picture is lost with the buffer it went into (Qt 6.4).
        if (OnWayland())
            stb->update();
    }
    QWidget::changeEvent(event);
}

void HoofdWindow::showEvent(QShowEvent* event) {
    CentreOnScreen(*this, *this);
    QWidget::showEvent(event);
    // Active from the start, so a game started at once falls even where no window manager
    // hands out the focus. A Wayland compositor always decides that itself, and would take the
    // request for a window asking for attention.
    if (!OnWayland())
        activateWindow();
}

void HoofdWindow::closeEvent(QCloseEvent* event) {
    Timer1.stop();
    event->accept();
}

} // namespace kalvera
