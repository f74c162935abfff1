// The Edit menu's commands, bound to their menu items by name (Rotate and Add Text are bound
// with the rotate dialog and the text palette they open), and the binding of a command table.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "catalogue/ViewDictionary.h"
#include "menus/CommandDispatch.h"
#include "stage/PlotSnapshot.h"

// Wraps each table row in a closure that calls the row's handler on this window and passes its
// bool back to CommandDispatch. bindEditCommands first hands the edit history its two callbacks,
// then registers the whole table through bindCommands. The callbacks look up the window and the
// application each time they run, while the command closures hold this window's pointer and count
// on it being alive.
void StageWindow::bindCommands(std::initializer_list<CommandRow> rows) {
    for (const CommandRow &row : rows)
        CommandDispatch::bindWindow(QLatin1String(row.item), [this, h = row.handler] { return (this->*h)(); });
}

void StageWindow::bindEditCommands() {
    // Neither callback captures anything. The first restores a snapshot into whichever window
    // exists at that moment, and does nothing when there is none; the second stores an item's
    // picture in the_dic under its nom.
    EditHistory::setHooks({
        [](const PlotSnapshot &snapshot) {
            if (StageWindow *w = StageWindow::existing())
                snapshot.restore(*w);
        },
        [](const instrument &item) {
            // Both the application and its dictionary may be null here, and then the picture is
            // not stored.
            if (App *app = App::instance(); app && app->the_dic)
                app->the_dic->set(item.nom, item.p);
        },
    });
    // A further command needs a row with its menu item's name and a bool member without arguments.
    bindCommands({
        {"EditUndo", &StageWindow::EditUndo_Action},
        {"EditRedo", &StageWindow::EditRedo_Action},
        {"EditCut", &StageWindow::EditCut_Action},
        {"EditCopy", &StageWindow::EditCopy_Action},
        {"EditPaste", &StageWindow::EditPaste_Action},
        {"EditDelete", &StageWindow::EditDelete_Action},
        {"EditSelectAll", &StageWindow::EditSelectAll_Action},
        {"EditDeselectAll", &StageWindow::EditDeselectAll_Action},
        {"EditResize", &StageWindow::EditResize_Action},
        {"EditReverse", &StageWindow::EditReverse_Action},
        {"EditDefaultSize", &StageWindow::EditDefaultSize_Action},
        {"EditBringtoFront", &StageWindow::EditBringtoFront_Action},
        {"EditSendtoBack", &StageWindow::EditSendtoBack_Action},
        {"AlignBottom", &StageWindow::AlignBottom_Action},
        {"AlignTop", &StageWindow::AlignTop_Action},
        {"AlignLeft", &StageWindow::AlignLeft_Action},
        {"AlignRight", &StageWindow::AlignRight_Action},
        {"LocktheRight", &StageWindow::LocktheRight_Action},
        {"LocktheBottom", &StageWindow::LocktheBottom_Action},
        {"LockHorizontal", &StageWindow::LockHorizontal_Action},
        {"LockVertical", &StageWindow::LockVertical_Action},
        {"UnlockRight", &StageWindow::UnlockRight_Action},
        {"UnlockBottom", &StageWindow::UnlockBottom_Action},
        {"UnlockHorizontal", &StageWindow::UnlockHorizontal_Action},
        {"UnlockVertical", &StageWindow::UnlockVertical_Action},
        {"ScaletoStageDo", &StageWindow::ScaletoStageDo_Action},
        {"ScaletoStageUndo", &StageWindow::ScaletoStageUndo_Action},
    });
}
