#include "scores/Kalvera3.h"
#include "scores/Kalvera4.h"
#include "scores/UserStore.h"
#include "ui/Kalvera1.h"
#include "ui/Kalvera2.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Whole-number scaling only, so a 20-pixel tile never spans an uneven number of pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    // Lets a desktop match the window to its installed entry.
    QGuiApplication::setDesktopFileName("io.github.ulmstead.Kalvera");

    // The main window first; the dialogs live, hidden, until the end.
    kalvera::Thoofd hoofd(kalvera::MakeUserStore());
    kalvera::Tsets sets(&hoofd);
    kalvera::Tseths seths(&hoofd);
    kalvera::Tviewhs viewhs(&hoofd);
    hoofd.AttachDialogs(&sets, &seths, &viewhs);
    hoofd.show();
    return app.exec();
}
