// One full paint of a 720 x 576 stage with 500 placed items, the grid and the curtain,
// against plain QPainter::drawImage of the same 500 pictures onto a blank image.
// Run by hand: QT_QPA_PLATFORM=offscreen bench_paint
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <cstdio>
#include <random>

namespace {
constexpr int kItems = 500;
constexpr int kRounds = 50;

Picture itemPicture(std::mt19937 &rng) {
    std::uniform_int_distribution<int> size(20, 90);
    const int w = size(rng), h = size(rng);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setBrush(QColor(80, 90, 100));
    g.drawEllipse(1, 1, w - 3, h - 3);
    return Picture(img, 1);
}

double millisPerRound(const std::function<void()> &paint) {
    paint(); // warm the caches (masks, grid)
    QElapsedTimer t;
    t.start();
    for (int i = 0; i < kRounds; ++i)
        paint();
    return double(t.nsecsElapsed()) / 1e6 / kRounds;
}
} // namespace

int main(int argc, char **argv) {
    QApplication app(argc, argv);
    StageWindow &w = StageWindow::instance();
    G.band_height = 153;
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(0, 650), y(0, 350);
    for (int i = 0; i < kItems; ++i) {
        auto it = std::make_shared<instrument>();
        it->p = itemPicture(rng);
        it->width = it->p.width();
        it->height = it->p.height();
        it->left = x(rng);
        it->top = y(rng);
        it->selected = i % 10 == 0;
        G.stage_items.push_back(it);
    }
    w.grd = true;
    w.gridsize = 18;
    w.drop = true;
    const Picture curtain = Catalogue::picture(QStringLiteral("curtainold.png"));
    w.bkdrop_pic = curtain.isNull() ? Picture(720, 75) : curtain;

    QImage stage(720, 576, QImage::Format_RGB32);
    const double full = millisPerRound([&] {
        stage.fill(Qt::white);
        QPainter g(&stage);
        w.draw_stage(g);
    });

    std::vector<QImage> plain;
    for (const InstrumentPtr &it : G.stage_items)
        plain.push_back(it->p.drawable());
    QImage blank(720, 576, QImage::Format_RGB32);
    const double base = millisPerRound([&] {
        blank.fill(Qt::white);
        QPainter g(&blank);
        for (std::size_t i = 0; i < plain.size(); ++i)
            g.drawImage(G.stage_items[i]->left, G.stage_items[i]->top, plain[i]);
    });

    std::printf("full stage paint: %.3f ms, 500 drawImage: %.3f ms, ratio %.2fx (goal <= 1.5x)\n", full, base,
                full / base);
    G.stage_items.clear();
    return 0;
}
