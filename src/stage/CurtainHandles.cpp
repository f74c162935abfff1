#include "stage/CurtainHandles.h"

#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "menus/MenuMarks.h"
#include "platform/CanvasControl.h"
#include "platform/CanvasWindow.h"
#include "plot/Curtain.h"
#include "plot/EditHistory.h"
#include "plot/Pen.h"
#include "plot/Relayout.h"
#include "stage/StageDressing.h"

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

CurtainHandle::CurtainHandle(CurtainHandles &handles, Part part, QWidget *stage)
    : handles_(handles), part_(part) {
    static const char *const kNames[] = {"curtainLeftHandle", "curtainRightHandle", "curtainDepthHandle"};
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
    // What the handle changes is an edit from the press on: the release ends it.
    handles_.view_.document.history.noteEdit();
    // The right end follows the window's edge no more once it is taken in hand.
    if (part_ == Part::RightEnd)
        handles_.view_.plot.curtainRightFollowsEdge = false;
    return true;
}

// The depth handle sets the depth at which the curtain, wings and legs hang (the handle's own
// top, kept within 0 to 300); an end handle its end, with Shift the other end mirrored.
void CurtainHandle::drag(int x, int y) {
    StageView &w = handles_.view_;
    control_->setCursor(dragCursor());
    const bool shift = control_->modifiers() & Qt::ShiftModifier;
    switch (part_) {
    case Part::Depth:
        if (y != start_) {
            StageDressing::dragDepth(w.plot, w, w.plot.bandHeight(), y - start_);
            w.placeCurtainHandles();
        }
        w.repaintStage();
        handles_.refresh();
        return;
    case Part::LeftEnd:
        Relayout::dragLeftEnd(w.plot, x - start_, shift, w.canvasSize().width());
        break;
    case Part::RightEnd:
        Relayout::dragRightEnd(w.plot, x - start_, shift, w.canvasSize().width());
        break;
    }
    w.placeCurtainHandles();
    w.repaintStage();
}

void CurtainHandle::release() {
    StageView &w = handles_.view_;
    Plot &plot = w.plot;
    w.document.history.noteEdit();
    if (part_ == Part::Depth) {
        if (plot.curtainTop > 0)
            handles_.setByHand_ = true;
        control_->setCursor(Qt::ArrowCursor);
        return;
    }
    if (part_ == Part::LeftEnd) {
        if (plot.curtainLeftHandleX > 0)
            handles_.setByHand_ = true;
    } else if (!plot.floorWithCurtain.isNull() && !plot.floor.isNull()) {
        // With a composed floor the release puts the floor back without the curtain strip, in a
        // picture as wide as the part of the stage the curtain now spans.
        const int W = w.canvasSize().width();
        const int H = w.canvasSize().height();
        const int B = plot.bandHeight();
        const int F = plot.floor.width();
        const double P = W / 2.0 - F / 2.0;
        const int K = Curtain::height();
        const int h = plot.floorWithCurtain.height();
        handles_.setByHand_ = true;
        const int curtainWidth = plot.curtain.isNull() ? plot.floorWithCurtain.width() : plot.curtain.width();
        int m = curtainWidth;
        if (P < plot.rightWingX && plot.leftWingX < P + F)
            m = F;
        m = std::max(1, m);
        plot.floorWithCurtain = Picture(m, h);
        drawInto(plot.floorWithCurtain, plot.floor, 30, K);
        plot.backdrop = Pen::backdropOf(QSize(W, H - B), plot.floorWithCurtain, toInt32(W / 2.0 - m / 2.0),
                                        toInt32(double(H - B) / 2.0 - h / 2.0));
        w.showBackdrop(plot.backdrop);
    }
    control_->setCursor(Qt::ArrowCursor);
    // The right end follows the window's edge again only while the curtain spans the whole
    // stage; a curtain the user has set keeps its ends where they are.
    if (part_ == Part::RightEnd)
        plot.curtainRightFollowsEdge = !handles_.setByHand_ && !plot.hasFloor;
    w.repaintStage();
    handles_.refresh();
}

void CurtainHandle::paint(QPainter &g) {
    switch (part_) {
    case Part::LeftEnd:
        drawEndHandle(g, "adjrw.png", 0);
        return;
    case Part::RightEnd:
        drawEndHandle(g, "adjlw.png", control_->width());
        return;
    case Part::Depth: {
        const Picture pic = Catalogue::picture(QStringLiteral("adjy.png"));
        if (!pic.isNull())
            pic.drawOn(g, toInt32(control_->width() / 2.0 - pic.width() / 2.0), 0);
        return;
    }
    }
}

CurtainHandles::CurtainHandles(StageView &view) : view_(view) {}
CurtainHandles::~CurtainHandles() = default;

CanvasControl *CurtainHandles::makeDepth(QWidget *stage) {
    depth_ = std::make_unique<CurtainHandle>(*this, CurtainHandle::Part::Depth, stage);
    return depth_->control();
}

void CurtainHandles::makeEnds(QWidget *stage, CanvasControl *&leftEnd, CanvasControl *&rightEnd) {
    leftEnd_ = std::make_unique<CurtainHandle>(*this, CurtainHandle::Part::LeftEnd, stage);
    leftEnd = leftEnd_->control();
    rightEnd_ = std::make_unique<CurtainHandle>(*this, CurtainHandle::Part::RightEnd, stage);
    rightEnd = rightEnd_->control();
}

void CurtainHandles::place() {
    const Plot &plot = view_.plot;
    // Adjust mode lasts only while the curtain hangs: a curtain taken down, or gone from a plot
    // Undo puts back, takes the handles along.
    if (adjusting_ && (!plot.hasCurtain || plot.curtain.isNull()))
        leave();
    leftEnd_->control()->move(plot.curtainLeftHandleX, plot.curtainTop);
    rightEnd_->control()->move(plot.curtainRightHandleX, plot.curtainTop);
    depth_->control()->move(plot.depthHandleX, plot.curtainTop);
}

void CurtainHandles::adjust() {
    StageView &w = view_;
    Plot &plot = w.plot;
    if (plot.curtain.isNull())
        return;
    const int B = plot.bandHeight();
    if (!plot.floorWithCurtain.isNull()) {
        const int K = Curtain::height();
        // The composed floor must leave room for the curtain above it: grow the window.
        const double top = double(w.canvasSize().height() - B) / 2.0 - plot.floorWithCurtain.height() / 2.0;
        if (top < K) {
            const int grow = int(std::ceil(2.0 * (K - top)));
            QWidget &window = CanvasWindow::of(w).widget();
            window.resize(window.width(), window.height() + grow);
        }
    }
    adjusting_ = true;
    MenuMarks::setChecked("CurtainAdjust", true);
    if (!plot.floorWithCurtain.isNull()) {
        const int W = w.canvasSize().width();
        const int K = Curtain::height();
        w.showBackdrop(Picture());
        plot.backdrop =
            Pen::backdropOf(QSize(W, w.canvasSize().height() - B), plot.floorWithCurtain,
                            toInt32(W / 2.0 - plot.floorWithCurtain.width() / 2.0), K + plot.curtainDepth);
        plot.backdrop.setTransparent(1);
        w.showBackdrop(plot.backdrop);
        plot.curtainTop =
            toInt32(double(w.canvasSize().height() - B) / 2.0 - plot.floorWithCurtain.height() / 2.0);
        w.repaintStage();
    }
    // Showing the handles is no edit of the plot: the wings stay where the plot hangs them (the
    // steps that move the curtain's ends hang them there), and only the depth handle of a
    // curtain the user has not set is centred over it.
    if (!setByHand_)
        plot.depthHandleX =
            toInt32(plot.curtainLeftHandleX + (plot.curtain.width() / 2.0 - Plot::kCurtainHandle / 2.0));
    place();
    for (const auto *handle : {&depth_, &leftEnd_, &rightEnd_})
        (*handle)->control()->show();
    for (const auto *handle : {&depth_, &leftEnd_, &rightEnd_})
        (*handle)->control()->raise();
}

void CurtainHandles::leave() {
    adjusting_ = false;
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
