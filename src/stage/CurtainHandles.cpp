#include "stage/CurtainHandles.h"

#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "menus/MenuMarks.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "plot/Relayout.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>

namespace {
using Pen::drawInto;

// An end handle's picture, opaque; `rightEdge` 0 draws it from the left edge, otherwise it ends
// at that x.
void drawEndHandle(QPainter &g, const char *file, int rightEdge) {
    Picture pic = Catalogue::picture(QString::fromLatin1(file));
    if (pic.isNull())
        return;
    pic.setTransparent(0);
    pic.drawOn(g, rightEdge == 0 ? 0 : rightEdge - pic.width(), 0);
}
} // namespace

CurtainHandle::CurtainHandle(StageWindow &window, Part part, QWidget *stage) : window_(window), part_(part) {
    static const char *const kNames[] = {"adjR", "adjL", "adjxy"};
    static const char *const kSpoken[] = {"Curtain width handle, left", "Curtain width handle, right",
                                          "Curtain depth handle"};
    const int at = int(part);
    control_ = new CanvasControl(stage, QString::fromLatin1(kNames[at]));
    control_->resize(Plot::kCurtainHandle, Plot::kCurtainHandle);
    control_->setAccessibleName(QString::fromLatin1(kSpoken[at]));
    control_->hide();
    control_->MouseEnter = [this] { control_->setCursor(dragCursor()); };
    control_->MouseDown = [this](int x, int y) { return press(x, y); };
    control_->MouseUp = [this](int, int) { release(); };
    control_->MouseDrag = [this](int x, int y) { drag(x, y); };
    control_->Paint = [this](QPainter &g) { paint(g); };
}

Qt::CursorShape CurtainHandle::dragCursor() const {
    return part_ == Part::Depth ? Qt::SizeVerCursor : Qt::SizeHorCursor;
}

bool CurtainHandle::press(int x, int y) {
    control_->setCursor(dragCursor());
    start_ = part_ == Part::Depth ? y : x;
    // The right end follows the window's edge no more once it is taken in hand.
    if (part_ == Part::RightEnd)
        window_.plot.curtainRightFollowsEdge = false;
    return true;
}

// The depth handle sets the depth at which the curtain, wings and legs hang (the handle's own
// top, kept within 0 to 300); an end handle its end, with Shift the other end mirrored.
void CurtainHandle::drag(int x, int y) {
    StageWindow &w = window_;
    control_->setCursor(dragCursor());
    const bool shift = control_->modifiers() & Qt::ShiftModifier;
    switch (part_) {
    case Part::Depth:
        if (y != start_) {
            Relayout::dragDepth(w.plot, w, G.band_height, y - start_);
            w.placeCurtainHandles();
        }
        w.Canvas1->update();
        w.curtainHandles->refresh();
        return;
    case Part::LeftEnd: Relayout::dragLeftEnd(w.plot, x - start_, shift, w.Canvas1->width()); break;
    case Part::RightEnd: Relayout::dragRightEnd(w.plot, x - start_, shift, w.Canvas1->width()); break;
    }
    w.placeCurtainHandles();
    w.Canvas1->update();
}

void CurtainHandle::release() {
    StageWindow &w = window_;
    Plot &plot = w.plot;
    if (part_ == Part::Depth) {
        if (plot.curtainTop > 0)
            w.curtainSetByHand = true;
        control_->setCursor(Qt::ArrowCursor);
        return;
    }
    if (part_ == Part::LeftEnd) {
        if (plot.curtainLeftHandleX > 0)
            w.curtainSetByHand = true;
    } else if (!plot.floorWithCurtain.isNull() && !plot.floor.isNull()) {
        // With a composed floor the release puts the floor back without the curtain strip, in a
        // picture as wide as the part of the stage the curtain now spans.
        const int W = w.Canvas1->width();
        const int H = w.Canvas1->height();
        const int B = G.band_height;
        const int F = plot.floor.width();
        const double P = W / 2.0 - F / 2.0;
        const int K = Curtain::height();
        const int h = plot.floorWithCurtain.height();
        w.curtainSetByHand = true;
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
        w.Canvas1->setBackdrop(plot.backdrop);
    }
    control_->setCursor(Qt::ArrowCursor);
    // The right end follows the window's edge again only while the curtain spans the whole
    // stage; a curtain the user has set keeps its ends where they are.
    if (part_ == Part::RightEnd)
        plot.curtainRightFollowsEdge = !w.curtainSetByHand && !plot.hasFloor;
    w.Canvas1->update();
    w.curtainHandles->refresh();
}

void CurtainHandle::paint(QPainter &g) {
    switch (part_) {
    case Part::LeftEnd: drawEndHandle(g, "adjrw.png", 0); return;
    case Part::RightEnd: drawEndHandle(g, "adjlw.png", control_->width()); return;
    case Part::Depth: {
        const Picture pic = Catalogue::picture(QStringLiteral("adjy.png"));
        if (!pic.isNull())
            pic.drawOn(g, toInt32(control_->width() / 2.0 - pic.width() / 2.0), 0);
        return;
    }
    }
}

CurtainHandles::CurtainHandles(StageWindow &window) : window_(window) {}
CurtainHandles::~CurtainHandles() = default;

CanvasControl *CurtainHandles::makeDepth(QWidget *stage) {
    depth_ = std::make_unique<CurtainHandle>(window_, CurtainHandle::Part::Depth, stage);
    return depth_->control();
}

void CurtainHandles::makeEnds(QWidget *stage, CanvasControl *&leftEnd, CanvasControl *&rightEnd) {
    leftEnd_ = std::make_unique<CurtainHandle>(window_, CurtainHandle::Part::LeftEnd, stage);
    leftEnd = leftEnd_->control();
    rightEnd_ = std::make_unique<CurtainHandle>(window_, CurtainHandle::Part::RightEnd, stage);
    rightEnd = rightEnd_->control();
}

void CurtainHandles::place() {
    const Plot &plot = window_.plot;
    leftEnd_->control()->move(plot.curtainLeftHandleX, plot.curtainTop);
    rightEnd_->control()->move(plot.curtainRightHandleX, plot.curtainTop);
    depth_->control()->move(plot.depthHandleX, plot.curtainTop);
}

void CurtainHandles::adjust() {
    StageWindow &w = window_;
    Plot &plot = w.plot;
    if (plot.curtain.isNull())
        return;
    const int B = G.band_height;
    if (!plot.floorWithCurtain.isNull()) {
        const int K = Curtain::height();
        // The composed floor must leave room for the curtain above it: grow the window.
        const double top = double(w.Canvas1->height() - B) / 2.0 - plot.floorWithCurtain.height() / 2.0;
        if (top < K) {
            const int grow = int(std::ceil(2.0 * (K - top)));
            w.resize(w.width(), w.height() + grow);
        }
    }
    w.adjust = true;
    MenuMarks::setChecked("CurtainAdjust", true);
    if (!plot.floorWithCurtain.isNull()) {
        const int W = w.Canvas1->width();
        const int K = Curtain::height();
        w.Canvas1->setBackdrop(Picture());
        plot.backdrop = Picture(W, std::max(1, w.Canvas1->height() - B));
        drawInto(plot.backdrop, plot.floorWithCurtain, toInt32(W / 2.0 - plot.floorWithCurtain.width() / 2.0),
                 K + plot.curtainDepth);
        plot.backdrop.setTransparent(1);
        w.Canvas1->setBackdrop(plot.backdrop);
        plot.curtainTop = toInt32(double(w.Canvas1->height() - B) / 2.0 - plot.floorWithCurtain.height() / 2.0);
        w.Canvas1->update();
    }
    // A curtain the user has set keeps its wings and its depth handle where they are: showing
    // the handles is no edit of the plot.
    if (!w.curtainSetByHand) {
        plot.rightWingX = plot.curtainLeftHandleX;
        plot.leftWingX = plot.curtain.width() + plot.rightWingX - 32;
        plot.depthHandleX =
            toInt32(plot.curtainLeftHandleX + (plot.curtain.width() / 2.0 - Plot::kCurtainHandle / 2.0));
    }
    place();
    for (const auto *handle : {&depth_, &leftEnd_, &rightEnd_})
        (*handle)->control()->show();
    for (const auto *handle : {&depth_, &leftEnd_, &rightEnd_})
        (*handle)->control()->raise();
}

void CurtainHandles::leave() {
    window_.adjust = false;
    MenuMarks::setChecked("CurtainAdjust", false);
    depth_->control()->hide();
    leftEnd_->control()->hide();
    rightEnd_->control()->hide();
}

void CurtainHandles::hideEnds() {
    leftEnd_->control()->hide();
    rightEnd_->control()->hide();
}

void CurtainHandles::refresh() {
    leftEnd_->control()->update();
    rightEnd_->control()->update();
    depth_->control()->update();
}
