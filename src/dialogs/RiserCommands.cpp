// The stage window's commands that open the riser dialog and the rotate dialog.
#include "dialogs/RiserCommands.h"
#include "dialogs/RiserDialog.h"
#include "dialogs/RotateDialog.h"

#include "app/LoadInHooks.h"
#include "app/StageView.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "plot/StageItem.h"

bool RiserCommands::showRiserDialog() {
    MenuMarks::setChecked("windowLoadIn", true);
    LoadInHooks::show();
    // An existing dialog is reused rather than made again, so what was entered in it stays.
    RiserDialog::instance().showWithin();
    return true;
}

// Takes one item per call, in plot order, and leaves later selected items selected. With a truss
// and then a chair selected, the truss brings up the message and the chair goes to the rotate
// dialog. The result is false when no item could be taken, even if a truss message was shown.
bool RiserCommands::rotateSelected() {
    StageView &stage = StageView::instance();
    if (LoadInHooks::leaveOn())
        LoadInHooks::reset();
    for (std::size_t n = 0; n < stage.plot.items.size(); ++n) {
        const InstrumentPtr item = stage.plot.items[n];
        if (!item || !item->selected)
            continue;
        if (item->sideToSideTruss) {
            Dialogs::message(&CanvasWindow::of(stage).widget(),
                             QStringLiteral("Can't rotate a truss. Use Side to Side or Front to Back"));
            continue;
        }
        item->selected = false;
        item->toresize = false;
        // The item is handed over before the dialog is asked for, so it is already in place when
        // the dialog is made.
        stage.rotation.item = item;
        RotateDialog::instance();
        stage.repaintStage();
        CommandDispatch::requestEnable();
        return true;
    }
    return false;
}

void RiserCommands::bind() {
    CommandDispatch::bindWindow(QStringLiteral("DizaroriduRevor"), showRiserDialog);
    CommandDispatch::bindWindow(QStringLiteral("EditRotate"), rotateSelected);
}
