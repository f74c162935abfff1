// The backdrop curtain and its two end handles. Without a stage floor the curtain is the
// plot's curtain picture, painted at rightWingX from the curtain's top; with a floor it is
// composed above the floor into floorWithCurtain and the canvas backdrop. The handles' places
// are the plot's; the handle widgets are put where it has them.
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "plot/Relayout.h"
#include "platform/WindowPlacement.h"
#include "stage/StageWindow.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <algorithm>

namespace {
using Pen::drawInto;

// A curtain end handle's picture, opaque; `rightEdge` 0 draws it from the left edge,
// otherwise it ends at that x.
void drawHandle(QPainter &g, const char *file, int rightEdge) {
    Picture pic = Catalogue::picture(QString::fromLatin1(file));
    if (pic.isNull())
        return;
    pic.setTransparent(0);
    pic.drawOn(g, rightEdge == 0 ? 0 : rightEdge - pic.width(), 0);
}
} // namespace

// The window is sized by its canvas: the stage's width and height are the canvas's.
// The window no larger than the screen with its frame, and whole on it: a title bar pushed off
// the top could no longer be grabbed to move the window. Each side held to the screen (as both
// are from the window's opening on) is held with the frame too.
void StageWindow::keepFrameOnScreen() {
    const QScreen *shownOn = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!shownOn)
        return;
    fittedFrame_ = WindowPlacement::frameMargins(*this);
    const bool heldW = maximumWidth() < QWIDGETSIZE_MAX, heldH = maximumHeight() < QWIDGETSIZE_MAX;
    if (!heldW && !heldH)
        return;
    const auto fit = WindowPlacement::fitFrame(geometry(), fittedFrame_, shownOn->availableGeometry());
    setMaximumSize(heldW ? fit.largestContent.width() : QWIDGETSIZE_MAX,
                   heldH ? fit.largestContent.height() : QWIDGETSIZE_MAX);
    if (fit.frameTopLeft != frameGeometry().topLeft())
        move(fit.frameTopLeft);
}

// The window manager's frame is known only after the window is shown, and the size the window
// was given before that may arrive later still: each new size, and a frame that changed, is
// fitted again once the events of the moment are through. A move alone (the user's drag) is
// left alone.
void StageWindow::fitFrameLater() {
    if (fitQueued_)
        return;
    fitQueued_ = true;
    QTimer::singleShot(0, this, [this] {
        fitQueued_ = false;
        keepFrameOnScreen();
    });
}

void StageWindow::setStageSize(int w, int h) {
    const int extraW = width() - Canvas1->width();
    const int extraH = height() - Canvas1->height();
    resize(w + extraW, h + extraH);
    // Grown for a floor, a picture or a list, the window still lies whole on the screen.
    keepFrameOnScreen();
    // The canvas follows the window through the layout; settle it now so that the next
    // step reads the new size.
    if (layout())
        layout()->activate();
    if (Canvas1->size() != QSize(w, h) && width() == w + extraW && height() == h + extraH) {
        Canvas1->resize(w, h);
        layoutControls();
    }
}

// ---- The curtain's left end (adjR) ----

void StageWindow::adjR_MouseEnter() {
    adjR->setCursor(Qt::SizeHorCursor);
}

bool StageWindow::adjR_MouseDown(int x, int) {
    adjR->setCursor(Qt::SizeHorCursor);
    adstartx = x;
    return true;
}

void StageWindow::adjR_MouseDrag(int x, int) {
    adjR->setCursor(Qt::SizeHorCursor);
    Relayout::dragLeftEnd(plot, x - adstartx, adjR->modifiers() & Qt::ShiftModifier, Canvas1->width());
    placeCurtainHandles();
    Canvas1->update();
}

void StageWindow::adjR_MouseUp(int, int) {
    if (plot.curtainLeftHandleX > 0)
        curtainSetByHand = true;
    adjR->setCursor(Qt::ArrowCursor);
    Canvas1->update();
    fresh_arrows();
}

void StageWindow::adjR_Paint(QPainter &g) { drawHandle(g, "adjrw.png", 0); }

// ---- The curtain's right end (adjL) ----

void StageWindow::adjL_MouseEnter() {
    adjL->setCursor(Qt::SizeHorCursor);
}

bool StageWindow::adjL_MouseDown(int x, int) {
    adjL->setCursor(Qt::SizeHorCursor);
    adstartx = x;
    plot.curtainRightFollowsEdge = false;
    return true;
}

void StageWindow::adjL_MouseDrag(int x, int) {
    adjL->setCursor(Qt::SizeHorCursor);
    Relayout::dragRightEnd(plot, x - adstartx, adjL->modifiers() & Qt::ShiftModifier, Canvas1->width());
    placeCurtainHandles();
    Canvas1->update();
}

// With a composed floor the release puts the floor back without the curtain strip, in a
// picture as wide as the part of the stage the curtain now spans.
void StageWindow::adjL_MouseUp(int, int) {
    if (!plot.floorWithCurtain.isNull() && !plot.floor.isNull()) {
        const int W = Canvas1->width();
        const int H = Canvas1->height();
        const int B = G.band_height;
        const int F = plot.floor.width();
        const double P = W / 2.0 - F / 2.0;
        const int K = Curtain::height();
        const int h = plot.floorWithCurtain.height();
        curtainSetByHand = true;
        const int curtainWidth = plot.curtain.isNull() ? plot.floorWithCurtain.width() : plot.curtain.width();
        int m = curtainWidth;
        if (P < plot.rightWingX && plot.leftWingX < P + F)
            m = F;
        m = std::max(1, m);
        plot.floorWithCurtain = Picture(m, h);
        drawInto(plot.floorWithCurtain, plot.floor, 30, K);
        plot.backdrop = Picture(W, std::max(1, H - B));
        drawInto(plot.backdrop, plot.floorWithCurtain, toInt32(W / 2.0 - m / 2.0),
                 toInt32(double(H - B) / 2.0 - h / 2.0));
        Canvas1->setBackdrop(plot.backdrop);
    }
    adjL->setCursor(Qt::ArrowCursor);
    // The end follows the window's edge again only while the curtain spans the whole stage;
    // a curtain the user has set keeps its ends where they are.
    plot.curtainRightFollowsEdge = !curtainSetByHand && !plot.hasFloor;
    Canvas1->update();
    fresh_arrows();
}

void StageWindow::adjL_Paint(QPainter &g) { drawHandle(g, "adjlw.png", adjL->width()); }
