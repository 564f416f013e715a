/*
 * Runs the game's main window: a fixed-size tile view with a status label under it, a popup menu
 * and a 10 ms timer that drives the game. Keys go through KeyCodeOf to the game's key handling,
 * whose WindowAction answer may open the menu or the settings, and every key then repaints the
 * view, refreshes the status and re-decides the timer. The timer runs only while the game is
 * running, unpaused and the window is in front with no popup or modal dialog. UpdateTimer is
 * called after each action that can change this. The high-score table is loaded at creation. The
 * dialogs arrive later through AttachDialogs, and the actions that need one do nothing until it is
 * attached.
 */
#include "Kalvera1.h"

#include "Kalvera2.h"
#include "PaintView.h"
#include "WindowStyle.h"
#include "game/FormKeyDown.h"
#include "game/StatusText.h"
#include "scores/EnterHighScore.h"
#include "scores/HighScoreStore.h"
#include "scores/Kalvera3.h"
#include "scores/Kalvera4.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScreen>

namespace kalvera {

namespace {

constexpr int ClientWidth = ViewColumns * TileSize;
constexpr int ViewHeight = BoardRows * TileSize;
constexpr int StatusHeight = 20;
constexpr int TimerInterval = 10; // ms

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

} // namespace

int32_t KeyCodeOf(int qtKey) {
    for (const KeyMapping& k : KeyMap)
        if (k.QtKey == qtKey)
            return k.Code;
    // Keys without an action give 0, which the game's key handling receives like any other code.
    return 0;
}

// Game_ gets references to Random_ and Settings_, which are declared before it and so are
// constructed first; reordering those members would hand it unbuilt objects.
Thoofd::Thoofd(std::unique_ptr<HighScoreStore> store)
    : Game_(Random_, Settings_, *this), Store(std::move(store)) {
    setObjectName("hoofd");
    setWindowTitle("Kalvera v0.04 by Tolvane");
    // The view fills the top ViewHeight pixels and the status strip the StatusHeight pixels below
    // it.
    setFixedSize(ClientWidth, ViewHeight + StatusHeight);
    ApplyWindowStyle(*this);
    setFocusPolicy(Qt::StrongFocus);
    // The view is painted whole on every paint: no background fill needed beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);

    QIcon icon;
    icon.addFile(":/icon-16.png", QSize(16, 16));
    icon.addFile(":/icon-32.png", QSize(32, 32));
    setWindowIcon(icon);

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
    connect(&Timer1, &QTimer::timeout, this, &Thoofd::Timer1Timer);
    // Leaving the application stops the timer, and coming back restarts it if the game can run.
    connect(qApp, &QApplication::applicationStateChanged, this, &Thoofd::UpdateTimer);

    FormCreate();
}

Thoofd::~Thoofd() = default;

void Thoofd::FormCreate() {
    // The clock seeded the random source and the board has its wall of grey blocks
    // since construction; what remains is the high-score table.
    im = QPixmap(":/tiles.png");
    // Store is dereferenced here, so the constructor needs a non-null store.
    LoadHighScores(Table, *Store);
}

void Thoofd::AttachDialogs(Tsets* settings, Tseths* newHighScore, Tviewhs* viewer) {
    sets = settings;
    seths = newHighScore;
    viewhs = viewer;
    // From now on SettingsLink reads every setting from the dialog; a null pointer keeps the
    // defaults.
    Settings_.Dialog = settings;
}

void Thoofd::CreateMenu() {
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    struct Item {
        const char* Name;
        const char* Caption;
        void (Thoofd::*Click)();
    };
    // An entry with a null Click is a separator; it still gets its object name, but no slot.
    static constexpr Item Items[] = {
        {"Newgame1", "&New game [F2/Space]", &Thoofd::Newgame1Click},
        {"Pause1", "&Pause [Enter]", &Thoofd::Pause1Click},
        {"Settings1", "&Settings... [F3]", &Thoofd::Settings1Click},
        {"Viewhighscores1", "&View high scores...", &Thoofd::Viewhighscores1Click},
        {"N1", "-", nullptr},
        {"Exit1", "E&xit", &Thoofd::Exit1Click},
    };
    for (const Item& item : Items) {
        QAction* action =
            item.Click ? PopupMenu1->addAction(item.Caption) : PopupMenu1->addSeparator();
        action->setObjectName(item.Name);
        if (item.Click)
            connect(action, &QAction::triggered, this, item.Click);
    }
    // An open menu holds the game still.
    connect(PopupMenu1, &QMenu::aboutToShow, this, &Thoofd::UpdateTimer);
    // Deferred to the event loop, so the check runs once the closing menu is no longer the active
    // popup.
    connect(PopupMenu1, &QMenu::aboutToHide, this,
            [this] { QTimer::singleShot(0, this, &Thoofd::UpdateTimer); });
}

bool Thoofd::IsActiveForTicks() const {
    return QGuiApplication::applicationState() == Qt::ApplicationActive &&
           QApplication::activeWindow() == this && QApplication::activePopupWidget() == nullptr &&
           QApplication::activeModalWidget() == nullptr;
}

void Thoofd::UpdateTimer() {
    const GameState& s = Game_.State;
    if (s.Running && !s.Paused && IsActiveForTicks()) {
        // QTimer::start restarts a running timer, so an unguarded call on every key would keep
        // pushing the next tick back.
        if (!Timer1.isActive())
            Timer1.start();
    } else {
        Timer1.stop();
    }
}

void Thoofd::Timer1Timer() {
    // A tick can only end the game, and the end of a game sets the timer itself.
    if (IsActiveForTicks())
        Game_.Tick();
    else
        Timer1.stop();
}

void Thoofd::FormKeyDown(int32_t key) {
    switch (kalvera::FormKeyDown(Game_, key)) {
    case WindowAction::OpenMenu:
        PopupMenu1->popup(mapToGlobal(QPoint(0, 0)));
        break;
    case WindowAction::ShowSettings:
        ShowSettings();
        break;
    case WindowAction::None:
        break;
    }
    // Called on every key, including unmapped ones: the view and status are redrawn, then the
    // timer follows whatever the key did to Running or Paused.
    PaintView();
    UpdateStatus();
    UpdateTimer();
}

void Thoofd::UpdateStatus() {
    stb->setText(QString::fromStdString(StatusText(Game_.State, Settings_.stb())));
}

void Thoofd::PaintView() {
    // Immediate and limited to the view; the status label repaints itself.
    repaint(0, 0, ClientWidth, ViewHeight);
}

void Thoofd::Repaint() {
    PaintView();
}

void Thoofd::paintEvent(QPaintEvent*) {
    // The window may have moved to a screen of another pixel density.
    const int ratio = SheetRatio(devicePixelRatioF());
    // The sheet loaded in FormCreate is replaced on the first paint wherever its ratio differs
    // from the screen's.
    if (im.devicePixelRatio() != ratio)
        im = LoadTileSheet(ratio);
    QPainter painter(this);
    CopyTiles(painter, im, ComposeView(Game_.State));
}

void Thoofd::keyPressEvent(QKeyEvent* event) {
    FormKeyDown(KeyCodeOf(event->key()));
}

void Thoofd::contextMenuEvent(QContextMenuEvent* event) {
    PopupMenu1->popup(event->globalPos());
}

void Thoofd::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange)
        UpdateTimer();
    QWidget::changeEvent(event);
}

void Thoofd::showEvent(QShowEvent* event) {
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QWidget::showEvent(event);
}

void Thoofd::closeEvent(QCloseEvent* event) {
    // No tick can reach the game after the window has closed.
    Timer1.stop();
    event->accept();
}

void Thoofd::EnterHighScore() {
    // Without both dialogs no score is entered, but the timer is still re-decided.
    if (seths && viewhs)
        kalvera::EnterHighScore(Game_.State, Table, *Store, *seths, *viewhs);
    UpdateTimer();
}

void Thoofd::ShowSettings() {
    if (sets)
        sets->exec();
}

void Thoofd::Newgame1Click() {
    // A new game is running, so UpdateTimer starts the timer if the window is in front.
    Game_.NewGame();
    UpdateTimer();
}

void Thoofd::Pause1Click() {
    Game_.TogglePause();
    // A paint request, so the pause screen shows without waiting for the next key.
    update(0, 0, ClientWidth, ViewHeight);
    UpdateTimer();
}

void Thoofd::Settings1Click() {
    ShowSettings();
}

void Thoofd::Viewhighscores1Click() {
    // Does nothing until AttachDialogs has supplied a viewer.
    if (viewhs)
        ShowHighScores(Table, *viewhs);
}

void Thoofd::Exit1Click() {
    close();
}

} // namespace kalvera
