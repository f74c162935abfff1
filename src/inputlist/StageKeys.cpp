#include "inputlist/StageKeys.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "platform/WindowFocus.h"

#include <QWidget>

void StageKeys::giveBack() {
    StageView *stage = StageView::existing();
    if (G.quitting || !StageView::isOpen() || !stage || !stage->widget().isVisible())
        return;
    WindowFocus::takeKeys(stage->widget(), &stage->canvas());
}
