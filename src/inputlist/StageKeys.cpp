/*
 * Puts the keys on the stage's canvas once the checks for quitting and for an open, visible stage
 * have passed; the null test must come before `*stage` is used.
 */
#include "inputlist/StageKeys.h"

#include "app/App.h"
#include "app/StageView.h"
#include "platform/CanvasWindow.h"
#include "platform/WindowFocus.h"

#include <QWidget>

void StageKeys::giveBack() {
    StageView *stage = StageView::existing();
    const App *app = App::instance();
    if ((app && app->quitting) || !StageView::isOpen() || !stage ||
        !CanvasWindow::of(*stage).widget().isVisible())
        return;
    WindowFocus::takeKeys(CanvasWindow::of(*stage).widget(), &CanvasWindow::of(*stage).canvas());
}
