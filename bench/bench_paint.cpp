// One full paint of a 720 x 576 stage with 500 placed items, the grid and the curtain,
// against plain QPainter::drawImage of the same 500 pictures onto a blank image.
// Run by hand: QT_QPA_PLATFORM=offscreen bench_paint
#include "catalogue/Catalogue.h"
#include "program/InstallHooks.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {
constexpr int kItems = 500;
constexpr int kRounds = 50;

// A picture of its own for item `n` (its number in the grey of its fill), so no two items
// share pixels, as in a plot of many bands' gear.
Picture itemPicture(std::mt19937 &rng, int n = 0) {
    std::uniform_int_distribution<int> size(20, 90);
    const int w = size(rng), h = size(rng);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter g(&img);
    g.setBrush(QColor(80 + n % 100, 90 + n / 100 % 100, 100 + n / 10000));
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
    installHooks();
    StageWindow &w = StageWindow::instance(Document::open());
    std::mt19937 rng(7);
    std::uniform_int_distribution<int> x(0, 650), y(0, 350);
    for (int i = 0; i < kItems; ++i) {
        auto it = std::make_shared<StageItem>();
        it->p = itemPicture(rng);
        it->width = it->p.width();
        it->height = it->p.height();
        it->left = x(rng);
        it->top = y(rng);
        it->selected = i % 10 == 0;
        Plot::current().items.push_back(it);
    }
    w.plot.gridShown = true;
    w.plot.gridStep = 18;
    w.plot.hasCurtain = true;
    const Picture curtain = Catalogue::picture(QStringLiteral("curtainold.png"));
    w.plot.curtain = curtain.isNull() ? Picture(720, 75) : curtain;

    QImage stage(720, 576, QImage::Format_RGB32);
    const double full = millisPerRound([&] {
        stage.fill(Qt::white);
        QPainter g(&stage);
        w.draw_stage(g);
    });

    std::vector<QImage> plain;
    for (const InstrumentPtr &it : Plot::current().items)
        plain.push_back(it->p.drawable());
    QImage blank(720, 576, QImage::Format_RGB32);
    const double base = millisPerRound([&] {
        blank.fill(Qt::white);
        QPainter g(&blank);
        for (std::size_t i = 0; i < plain.size(); ++i)
            g.drawImage(Plot::current().items[i]->left, Plot::current().items[i]->top, plain[i]);
    });

    std::printf("full stage paint: %.3f ms, 500 drawImage: %.3f ms, ratio %.2fx (goal <= 1.5x)\n", full, base,
                full / base);

    // A Shift-drag (rubber band) over 300 items, then over 5,000 items each with a picture of its
    // own: one move event with the repaint it asks for; and one press on the floor.
    Plot::current().items.resize(300);
    for (const InstrumentPtr &it : Plot::current().items)
        it->selected = false;
    auto send = [&](QEvent::Type type, QPoint p, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(p), w.stageCanvas->mapToGlobal(QPointF(p)), Qt::LeftButton, held,
                      Qt::ShiftModifier);
        QApplication::sendEvent(w.stageCanvas, &e);
    };
    QImage screen(w.stageCanvas->size(), QImage::Format_RGB32);
    auto repaint = [&] {
        QPainter p(&screen);
        w.stageCanvas->render(&p);
    };
    constexpr int kMoves = 100;
    auto shiftDrag = [&] {
        std::vector<double> moves;
        for (int round = 0; round < 5; ++round) {
            send(QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton);
            QElapsedTimer t;
            t.start();
            for (int i = 1; i <= kMoves; ++i) {
                send(QEvent::MouseMove, {5 + i * 6, 5 + i * 3}, Qt::LeftButton);
                repaint();
            }
            moves.push_back(double(t.nsecsElapsed()) / 1e6 / kMoves);
            send(QEvent::MouseButtonRelease, {5 + kMoves * 6, 5 + kMoves * 3}, Qt::NoButton);
        }
        std::sort(moves.begin(), moves.end());
        return moves[moves.size() / 2];
    };
    const double move300 = shiftDrag();
    std::vector<double> presses;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer t;
        t.start();
        QMouseEvent e(QEvent::MouseButtonPress, QPointF(710, 400),
                      w.stageCanvas->mapToGlobal(QPointF(710, 400)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w.stageCanvas, &e);
        presses.push_back(double(t.nsecsElapsed()) / 1e6);
        QMouseEvent r(QEvent::MouseButtonRelease, QPointF(710, 400),
                      w.stageCanvas->mapToGlobal(QPointF(710, 400)), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
        QApplication::sendEvent(w.stageCanvas, &r);
    }
    std::sort(presses.begin(), presses.end());
    std::printf(
        "Shift-drag over 300 items: %.3f ms a move event with its repaint (median of 5 x %d; goal <= 4 ms); "
        "a press on the floor %.3f ms\n",
        move300, kMoves, presses[presses.size() / 2]);

    Plot::current().items.clear();
    for (int i = 0; i < 5000; ++i) {
        auto it = std::make_shared<StageItem>();
        it->p = itemPicture(rng, i);
        it->width = it->p.width();
        it->height = it->p.height();
        it->left = x(rng);
        it->top = y(rng);
        Plot::current().items.push_back(it);
    }
    repaint(); // the first paint makes each picture's see-through form once
    std::printf("Shift-drag over 5,000 items, each picture distinct: %.3f ms a move event with its repaint "
                "(median of 5 x %d; goal <= 4 ms)\n",
                shiftDrag(), kMoves);
    Plot::current().items.clear();
    return 0;
}
