// The window sized for its stage: the stage's width and height are the canvas's.
#include "stage/FrameFit.h"
#include "stage/StageWindow.h"

#include <QLayout>
#include <algorithm>

void StageWindow::setStageSize(int w, int h) {
    const int extraW = width() - stageCanvas->width();
    const int extraH = height() - stageCanvas->height();
    resize(w + extraW, h + extraH);
    // Grown for a floor, a picture or a list, the window still lies whole on the screen, and
    // once more when the window manager's frame follows the new size.
    frameFit->keepOnScreen();
    frameFit->gaveSize(QSize(w + extraW, h + extraH).boundedTo(maximumSize()).expandedTo(minimumSize()));
    // The canvas follows the window through the layout; settle it now so that the next
    // step reads the new size.
    if (layout())
        layout()->activate();
    if (stageCanvas->size() != QSize(w, h) && width() == w + extraW && height() == h + extraH) {
        stageCanvas->resize(w, h);
        layoutControls();
    }
}

// The stage is never smaller than the floor in use shows whole, with its dressing, above the
// list band: the user cannot drag the window's edge over the floor's front edge or its sides,
// and what Save keeps of the stage's size is always a size that showed the whole plot. Only the
// screen bounds it (a floor larger than the screen shows as much as fits).
void StageWindow::keepFloorWhole() {
    if (keepingFloorWhole_)
        return;
    keepingFloorWhole_ = true;
    const QSize extra = (size() - stageCanvas->size()).expandedTo(QSize(0, 0));
    const QSize design(kDesignWidth, kDesignHeight);
    const QSize held =
        plot.leastCanvas(plot.bandHeight()).boundedTo(maximumSize() - extra).expandedTo(design);
    const QSize now = stageCanvas->size();
    if (now.width() < held.width() || now.height() < held.height())
        setStageSize(std::max(now.width(), held.width()), std::max(now.height(), held.height()));
    stageCanvas->setMinimumSize(held);
    setMinimumSize(held + extra);
    keepingFloorWhole_ = false;
}
