#include "RealWindows.h"

#include "scores/UserStore.h"

#include <QGuiApplication>
#include <QTemporaryDir>

namespace kalvera::bench {

void PrepareApplication() {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
}

RealWindows::RealWindows(const std::function<void(const char*)>& mark) {
    const auto note = [&mark](const char* step) {
        if (mark)
            mark(step);
    };
    hoofd = std::make_unique<Thoofd>(MakeUserStore());
    note("hoofd");
    sets = std::make_unique<Tsets>(hoofd.get());
    note("sets");
    seths = std::make_unique<Tseths>(hoofd.get());
    viewhs = std::make_unique<Tviewhs>(hoofd.get());
    note("seths_viewhs");
    hoofd->AttachDialogs(sets.get(), seths.get(), viewhs.get());
}

struct ScratchScores::Folder {
    QTemporaryDir Dir;
};

ScratchScores::ScratchScores() : folder(std::make_unique<Folder>()) {
    qputenv("XDG_DATA_HOME", folder->Dir.path().toLocal8Bit());
}

ScratchScores::~ScratchScores() = default;

} // namespace kalvera::bench
