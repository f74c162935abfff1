// Window > Input List, and the hooks through which the stage reaches the free-text editor.
#include "app/Globals.h"
#include "inputlist/GridCell.h"
#include "inputlist/InputListWindow.h"
#include "inputlist/new_win.h"
#include "menus/CommandDispatch.h"
#include "platform/WindowFocus.h"
#include "stage/InputListHooks.h"
#include "stage/MenuMarks.h"
#include "stage/StageWindow.h"

#include <QTextEdit>

// Shows or hides the editor of the list style in use: the grid with sub-columns, else the
// free-text window, which shows to the left of the stage.
bool StageWindow::windowInputList_Action() {
    // The menu mark, not the window's own visibility, decides between showing and hiding, so each
    // branch below sets it in step with the window; a mark left behind would make the next choice
    // do the wrong half.
    const bool shown = MenuMarks::checked("windowInputList");
    if (G.use_subcolumns) {
        if (shown) {
            new_win::instance().hide();
            MenuMarks::setChecked("windowInputList", false);
        } else {
            new_win &grid = new_win::instance();
            WindowFocus::takeKeys(grid, grid.TextField1(0));
            MenuMarks::setChecked("windowInputList", true);
        }
        return true;
    }
    if (shown) {
        InputListWindow::instance().hide();
        MenuMarks::setChecked("windowInputList", false);
    } else {
        InputListWindow &editor = InputListWindow::instance();
        // Placed afresh at each showing, so a spot the user moved the window to is not kept.
        editor.placeBesideStage();
        WindowFocus::takeKeys(editor, editor.TextArea1);
        MenuMarks::setChecked("windowInputList", true);
    }
    return true;
}

void StageWindow::bindInputListCommands() {
    bindCommands({{"windowInputList", &StageWindow::windowInputList_Action}});

    InputListHooks::Hooks hooks;
    hooks.textArea = [] { return InputListWindow::instance().TextArea1->document(); };
    hooks.setText = [](const QString &text) { InputListWindow::instance().TextArea1->setPlainText(text); };
    hooks.hide = [] { InputListWindow::instance().hide(); };
    hooks.firstPage = [] {
        // The flag is tested first, so that new_win::instance() is not called while no grid is
        // open.
        if (G.grid_list_open)
            new_win::instance().First_page();
    };
    hooks.shownText = [](QString &text) {
        // existing() rather than instance(): asking for the text must not build a window.
        const InputListWindow *editor = InputListWindow::existing();
        // False leaves `text` untouched and tells the caller that no free text is on show, which
        // also holds when the plot uses the grid.
        if (!editor || !editor->isVisible() || G.use_subcolumns)
            return false;
        text = editor->TextArea1->toPlainText();
        return true;
    };
    hooks.storeShownPage = [] {
        if (new_win *grid = new_win::existing())
            grid->keepShownPage();
    };
    // The hooks are handed over by move, so they must all be set before this call.
    InputListHooks::install(std::move(hooks));
}
