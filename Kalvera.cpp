// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scores/UserStore.h"
#include "ui/GameDialogs.h"
#include "ui/GamePads.h"
#include "ui/HoofdWindow.h"
#include "ui/PlatformChoice.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <QApplication>
#include <QStringList>

namespace {

constexpr const char* Usage =
    "Usage: kalvera [--help | --version] [Qt options, such as -platform NAME]\n"
    "\n"
    "Kalvera is a falling-block puzzle on a cylinder: the field is 15 rows high,\n"
    "its columns wrap around, and every few cleared lines it grows by one column.\n"
    "\n"
    "Keys:\n"
    "  Space        new game; in a game, drop the piece and lock it\n"
    "  F2           new game\n"
    "  Left, Right  move the piece; past the view's edges the view turns\n"
    "  Up           turn the piece\n"
    "  Down         one row down\n"
    "  Ctrl         drop and lock the piece\n"
    "  Shift        drop the piece without locking it\n"
    "  Enter        pause\n"
    "  F3           settings\n"
    "  Esc          menu (a right click, too)\n"
    "\n"
    "A game pad plays too, menus and dialogs included: the D-pad is the arrow keys\n"
    "(the left stick moves as well), A turns, B drops and locks, X drops, Y is Space,\n"
    "Start starts and pauses, Back opens the menu; in the menu and the dialogs A\n"
    "chooses and B closes.\n"
    "\n"
    "The high scores are kept per user in ~/.local/share/Ulmstead/Kalvera/\n"
    "(under $XDG_DATA_HOME when it is set).\n";

// --help and --version are answered before Qt starts, so they work without a display.
// Returns true when one of them was given and answered.
bool AnswerInfoOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(Usage, stdout);
            return true;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::puts("Kalvera " KALVERA_VERSION);
            return true;
        }
    }
    return false;
}

// While the application object starts, Qt's messages are held back: when no platform can be
// opened, Qt warns several times and then aborts, where one line and an exit status say it.
QStringList heldMessages;
QtMessageHandler qtHandler = nullptr;

// Platform plugins that Debian ships apart from Qt's own library, by the package that has them.
struct PluginPackage {
    const char* Plugin;
    const char* Package;
};
constexpr PluginPackage PluginPackages[] = {
    {"wayland", "qt6-wayland"},
    {"wayland-egl", "qt6-wayland"},
};

// What to add to a message that says a platform plugin is missing: the package to install.
QString PackageHint(const QString& text) {
    for (const PluginPackage& p : PluginPackages) {
        const QString missing =
            QStringLiteral("Could not find the Qt platform plugin \"%1\"").arg(p.Plugin);
        if (text.startsWith(missing))
            return QStringLiteral("; install the package %1").arg(p.Package);
    }
    return {};
}

void HoldStartMessage(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg) {
        heldMessages.append(text);
        return;
    }
    const QString reason =
        heldMessages.isEmpty() ? text.section('\n', 0, 0) : heldMessages.first().trimmed();
    std::fprintf(stderr, "kalvera: cannot open the display (%s)%s\n", qPrintable(reason),
                 qPrintable(PackageHint(reason)));
    // Qt is half-built here: leave at once, without running destructors.
    std::_Exit(1);
}

} // namespace

int main(int argc, char** argv) {
    if (AnswerInfoOption(argc, argv)) {
        return 0;
    }
    // Whole-number scaling only, so a tile never spans an uneven number of pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    kalvera::ChoosePlatform(argc, argv);
    qtHandler = qInstallMessageHandler(HoldStartMessage);
    QApplication app(argc, argv);
    qInstallMessageHandler(qtHandler);
    // Those of a platform that failed before another one opened (Wayland's, say, before X11's).
    for (const QString& text : std::as_const(heldMessages)) {
        qWarning().noquote() << text + PackageHint(text);
    }
    heldMessages.clear();

    // Qt has taken its own options out of the list; anything left is not ours either.
    const QStringList args = QApplication::arguments();
    if (args.size() > 1) {
        std::fprintf(stderr, "kalvera: unknown argument '%s'\nTry 'kalvera --help'.\n",
                     qPrintable(args[1]));
        return 2;
    }
    // Lets a desktop match the window to its installed entry.
    QGuiApplication::setDesktopFileName("io.github.ulmstead.Kalvera");

    // The main window first; the dialogs follow once its first frame is out.
    kalvera::HoofdWindow hoofd(kalvera::MakeUserStore());
    kalvera::GameDialogs dialogs(hoofd);
    kalvera::GamePads pads(hoofd);
    hoofd.show();
    return app.exec();
}
