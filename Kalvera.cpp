#include "scores/UserStore.h"
#include "ui/GameDialogs.h"
#include "ui/Kalvera1.h"

#include <QApplication>

int main(int argc, char** argv) {
    // Whole-number scaling only, so a 20-pixel tile never spans an uneven number of pixels.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    QApplication app(argc, argv);
    // Lets a desktop match the window to its installed entry.
    QGuiApplication::setDesktopFileName("io.github.ulmstead.Kalvera");

    // The main window first; the dialogs follow once its first frame is out.
    kalvera::HoofdWindow hoofd(kalvera::MakeUserStore());
    kalvera::GameDialogs dialogs(hoofd);
    hoofd.show();
    return app.exec();
}
