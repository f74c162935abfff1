#include "inputlist/StageKeys.h"

#include "app/App.h"
#include "app/StageView.h"
#include "platform/WindowFocus.h"

#include <QWidget>

void StageKeys::giveBack() {
    StageView *stage = StageView::existing();
    const App *app = App::instance();
    if ((app && app->quitting) || !StageView::isOpen() || !stage || !stage->widget().isVisible())
        return;
    WindowFocus::takeKeys(stage->widget(), &stage->canvas());
}
