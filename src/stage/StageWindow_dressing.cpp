// The window sized for its stage: the stage's width and height are the canvas's.
#include "stage/FrameFit.h"
#include "stage/StageWindow.h"

#include <QLayout>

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
