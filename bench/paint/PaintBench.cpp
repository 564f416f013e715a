// SPDX-FileCopyrightText: 2026 Ulmstead
// SPDX-License-Identifier: GPL-3.0-or-later

// The view's paint on Qt's offscreen platform: the 165 tile copies onto an image and a pixmap,
// the composition they copy, the whole paint event of the real window, and one copy of the
// whole view as the floor beneath them all.

#include "game/ViewCells.h"
#include "scores/UserStore.h"
#include "ui/HoofdWindow.h"
#include "ui/PaintView.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

namespace kalvera {
namespace {

constexpr int ViewWidth = ViewColumns * TileSize;
constexpr int ViewHeight = BoardRows * TileSize;

// The window the paint-event row draws into; made in main, once the application exists.
HoofdWindow* window = nullptr;

// A game in play at the start of the benchmark: a piece in the view over a board of empty
// cells, and the next-piece icon.
const GameState& Playing() {
    Game& game = window->game();
    if (!game.State.Running) {
        game.NewGame();
        game.State.PieceY = 5;
    }
    return game.State;
}

const QPixmap& Sheet() {
    static const QPixmap sheet(":/tiles.png");
    return sheet;
}

template <typename Device> void CopyTilesOnto(benchmark::State& st, Device& device) {
    const ViewCells view = ComposeView(Playing());
    for (auto _ : st) {
        QPainter painter(&device);
        CopyTiles(painter, Sheet(), view);
    }
}

void BM_CopyTilesImage(benchmark::State& st) {
    QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
    CopyTilesOnto(st, image);
}
BENCHMARK(BM_CopyTilesImage)->Name("CopyTiles/QImage");

void BM_CopyTilesPixmap(benchmark::State& st) {
    QPixmap pixmap(ViewWidth, ViewHeight);
    CopyTilesOnto(st, pixmap);
}
BENCHMARK(BM_CopyTilesPixmap)->Name("CopyTiles/QPixmap");

void BM_ComposeView(benchmark::State& st) {
    const GameState& state = Playing();
    for (auto _ : st)
        benchmark::DoNotOptimize(ComposeView(state));
}
BENCHMARK(BM_ComposeView)->Name("ComposeView");

// What one tick at level 9 costs the window beyond ComposeView: PaintView repaints the view it
// was given at once, through the paint event into the window's backing store and out to the
// (offscreen) screen.
void BM_PaintViewWindow(benchmark::State& st) {
    Playing();
    window->Core().FormKeyDown(0); // the game's view, handed to the window
    for (auto _ : st)
        window->repaint(0, 0, ViewWidth, ViewHeight);
}
BENCHMARK(BM_PaintViewWindow)->Name("PaintView/window");

// The floor: the whole view as one picture, copied in one piece.
void BM_WholeViewCopy(benchmark::State& st) {
    QImage image(ViewWidth, ViewHeight, QImage::Format_RGB32);
    const QImage whole = Sheet().toImage().copy(0, 0, ViewWidth, ViewHeight);
    for (auto _ : st) {
        QPainter painter(&image);
        painter.drawImage(0, 0, whole);
    }
}
BENCHMARK(BM_WholeViewCopy)->Name("floor/whole view in one copy");

} // namespace
} // namespace kalvera

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir data; // an empty data folder: the user's high scores stay out of it
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    auto hoofd = std::make_unique<kalvera::HoofdWindow>(kalvera::MakeUserStore());
    hoofd->show();
    QApplication::processEvents();
    kalvera::window = hoofd.get();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
