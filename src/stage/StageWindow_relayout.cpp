// Laying the stage out again for the window's present size: the floor and its stairs, the
// curtain and its handles, the items by their lock rules and the stage-size label.
#include "app/App.h"
#include "app/Globals.h"
#include "plot/Curtain.h"
#include "plot/Pen.h"
#include "stage/StageArea.h"
#include "plot/Dressing.h"
#include "plot/LockRules.h"
#include "stage/StageWindow.h"

#include <QPainter>
#include <cmath>

namespace {
// A stair keeps its recorded distances from the floor's corner: the side it faces is the
// last letter of its label (R or S right and front views, k the back, others the left).
void placeStair(instrument &it, int X, int Y) {
    const QChar last = it.nom.isEmpty() ? QChar() : it.nom.back().toLower();
    if (last == QLatin1Char('r') || last == QLatin1Char('s')) {
        it.top = Y + it.stairtop;
        it.left = X + it.stairleft;
    } else if (last == QLatin1Char('k')) {
        it.top = Y - it.stairtop;
        it.left = X + it.stairleft;
    } else {
        it.top = Y + it.stairtop;
        it.left = X - it.stairleft;
    }
}
} // namespace

void StageWindow::size_it() {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    const int B = G.band_height;
    App *app = App::instance();

    // The floor, centred again, becomes the backdrop; locked stairs go with it.
    if (LockRules::floorHoldsItems(plot)) {
        Canvas1->setBackdrop(Picture());
        const QPoint place = plot.floorShownAt(Canvas1->size(), G.band_height);
        const int X = place.x();
        plot.floorTop = place.y();
        const int Y = plot.floorTop;
        plot.backdrop = Picture(W, std::max(1, H - B));
        {
            QPainter g(&plot.backdrop.edit());
            Pen::prepare(g);
            plot.floorShown().drawOn(g, X, Y);
        }
        plot.backdrop.setTransparent(1);
        Canvas1->setBackdrop(plot.backdrop);
        if (!plot.gridPicture.isNull()) {
            if (plot.hasCurtain && plot.floorAtTop)
                plot.floorTop = Curtain::height();
            Canvas1->update(); // the paint draws the grid at the floor's place
        }
        if (app && app->L2S) {
            const QPoint corner = floorCorner();
            for (const InstrumentPtr &item : Plot::current().items)
                if (item->stair)
                    placeStair(*item, corner.x(), corner.y());
        }
    }

    // The curtain: across the whole stage while its ends are the window's, else kept as the
    // user set it with the depth handle between its ends.
    if (plot.hasCurtain) {
        if (!curtainSetByHand && !plot.hasFloor) {
            plot.depthHandleX = toInt32(W / 2.0 - Plot::kCurtainHandle / 2.0);
            plot.curtainRightFollowsEdge = true;
            if (Picture strip = Curtain::strip(W); !strip.isNull())
                plot.curtain = strip;
            if (plot.hasWings)
                Dressing::hangWings(plot, *this, G.band_height);
            if (!plot.rightLegs.isNull())
                Dressing::hangLegs(plot, *this, G.band_height, plot.legCount, plot.hasWings);
        } else {
            plot.depthHandleX =
                Curtain::depthHandleLeft(plot.curtainLeftHandleX, plot.curtainRightHandleX, Plot::kCurtainHandle);
            plot.curtainRightFollowsEdge = false;
        }
        placeCurtainHandles();
        // Without a curtain picture the handles still say how wide the curtain is.
        const int curtainWidth =
            plot.curtain.isNull() ? plot.curtainRightHandleX + Plot::kCurtainHandle - plot.curtainLeftHandleX
                                  : plot.curtain.width();
        plot.rightWingX = plot.curtainLeftHandleX;
        plot.leftWingX = curtainWidth + plot.rightWingX - 32;
    }

    LockRules::apply(plot, Canvas1->size());

    if (!squelch && !plot.hasFloor && sizeReadout)
        sizeReadout(StageArea::readoutText(W, H, B, G.metric));
    showStageSize();
    Canvas1->update();
}

void StageWindow::showStageSize() {
    if (!Plot::current().sizeLabelShown)
        return;
    const App *app = App::instance();
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    QString text;
    if (plot.hasFloor && app && !plot.floorSizeWidth.isEmpty())
        text = StageArea::labelText(plot.floorSizeWidth, plot.floorSizeDepth, plot.floorSizeMetric);
    else if (plot.showAs && app)
        text = StageArea::labelText(QString::number(plot.shownWidth), QString::number(plot.shownDepth),
                                    G.metric);
    else
        text = StageArea::labelText(QString::number(StageArea::wholeUnits(W, G.metric)),
                                    QString::number(StageArea::wholeUnits(H - G.band_height, G.metric)), G.metric);
    StaticText1->setText(text);
}

QPoint StageWindow::floorCorner() const {
    // With the curtain down the backdrop shows the floor composed under it, 30 pixels in from
    // the curtain's left end and a curtain's height down; the corner is the floor's own either way.
    const bool composed = plot.hasCurtain && !plot.floorWithCurtain.isNull();
    const Picture &shown = composed ? plot.floorWithCurtain : plot.floor;
    // The backdrop is the stage area above the list band; before there is one, the canvas says.
    const int W = plot.backdrop.isNull() ? Canvas1->width() : plot.backdrop.width();
    const int H = plot.backdrop.isNull() ? Canvas1->height() - G.band_height : plot.backdrop.height();
    const QPoint corner(toInt32(W / 2.0 - shown.width() / 2.0),
                        plot.floorAtTop ? 0 : toInt32(double(H) / 2.0 - shown.height() / 2.0));
    return composed ? corner + QPoint(30, Curtain::height()) : corner;
}

void StageWindow::widenWithoutReadout(int width) {
    const bool wasSquelched = squelch;
    squelch = true;
    setStageSize(width, Canvas1->height());
    size_it();
    squelch = wasSquelched;
}

// The stage-size label and drawing layer for the list band's height (Preferences > Save).
void StageWindow::layOutForBand() {
    const int height = Canvas1->height();
    if (!Plot::current().listOff) {
        StaticText1->move(StaticText1->x(), height - (G.band_height + 20));
        drawcanvas->resize(drawcanvas->width(), std::max(0, height - (G.band_height + 28)));
    } else {
        if (!plot.floor.isNull() && plot.floor.height() < minimumHeight())
            setMinimumHeight(std::max(plot.floor.height(), 576));
        drawcanvas->resize(drawcanvas->width(), height);
        StaticText1->move(StaticText1->x(), height - 22);
    }
    if (plot.hasWings) {
        if (plot.rightLegs.isNull()) {
            // Both wings run the new height: the left one is the right one mirrored.
            Dressing::cutWings(plot, height - G.band_height - 26);
        } else {
            Dressing::hangLegs(plot, *this, G.band_height, plot.legCount, true);
        }
    }
}

void StageWindow::hideSizeLabel() {
    StaticText1->setVisible(false);
}

void StageWindow::placeSizeLabelAtBottom() {
    StaticText1->move(StaticText1->x(), Canvas1->height() - 20);
}

void StageWindow::startSplashTimer() {
    timersplash->setMode(2);
}
