// Window > Input List, and the hooks through which the stage reaches the free-text editor.
#include "inputlist/InputListCommands.h"

#include "app/InputListHooks.h"
#include "app/StageView.h"
#include "inputlist/GridCell.h"
#include "inputlist/GridListWindow.h"
#include "inputlist/InputListWindow.h"
#include "inputlist/ListWriting.h"
#include "inputlist/StageKeys.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "platform/WindowFocus.h"

#include <QTextEdit>

namespace {
// An editor of a list style the plot no longer has goes, so that nothing is typed where the plot
// does not keep it: the grid window closes (what is typed in it is the plot's as it is typed),
// the free-text window hides (its text is the plot's list already). Window > Input List then
// opens the editor of the style in force.
void closeEditorsOfOtherStyles(const Plot &plot) {
    if (GridListWindow *grid = GridListWindow::existing(); grid && (plot.listOff || !plot.listSubcolumns))
        grid->close();
    if (InputListWindow *text = InputListWindow::existing();
        text && text->isVisible() && !plot.freeTextListInUse()) {
        text->hide();
        MenuMarks::setChecked("windowInputList", false);
        StageKeys::giveBack();
    }
}
} // namespace

// Shows or hides the editor of the list style in use: the grid with sub-columns, else the
// free-text window, which shows to the left of the stage.
bool InputListCommands::showOrHide() {
    const bool shown = MenuMarks::checked("windowInputList");
    QWidget *editor = nullptr;
    QWidget *firstField = nullptr;
    Document &document = StageView::instance().document;
    if (document.plot.listSubcolumns) {
        GridListWindow &grid = GridListWindow::instance(document);
        editor = &grid;
        firstField = grid.cellAt(0);
    } else {
        InputListWindow &freeText = InputListWindow::instance(document);
        if (!shown)
            freeText.placeBesideStage();
        editor = &freeText;
        firstField = freeText.listText;
    }
    if (shown)
        editor->hide();
    else
        WindowFocus::takeKeys(*editor, firstField);
    MenuMarks::setChecked("windowInputList", !shown);
    if (shown)
        StageKeys::giveBack();
    return true;
}

void InputListCommands::bind() {
    CommandDispatch::bindWindow(QStringLiteral("windowInputList"), showOrHide);
}

void InputListCommands::installHooks() {
    installStoredPageDrawings();

    InputListHooks::Hooks hooks;
    hooks.listFormat = [] {
        auto format = [](const QTextEdit &area) {
            return std::pair{area.document()->defaultFont(), area.document()->defaultTextOption()};
        };
        if (const InputListWindow *w = InputListWindow::existing())
            return format(*w->listText);
        // Without the window, a text area set up as its own is, made once.
        static const std::pair<QFont, QTextOption> unbuilt = [&format] {
            QTextEdit probe;
            InputListWindow::setUpTextArea(probe);
            return format(probe);
        }();
        return unbuilt;
    };
    hooks.setText = [](const QString &text) {
        if (InputListWindow *w = InputListWindow::existing())
            w->showPlotText(text);
    };
    hooks.writeList = [] { writeList(StageView::instance()); };
    hooks.plotEnds = [] {
        if (InputListWindow *w = InputListWindow::existing())
            w->showPlotText(QString());
        // What its cells show is this plot's page: the next plot's window opens on its own.
        if (GridListWindow *grid = GridListWindow::existing())
            grid->close();
    };
    hooks.hide = [] {
        if (InputListWindow *w = InputListWindow::existing(); w && w->isVisible()) {
            w->hide();
            // Window > Input List says the window is hidden, so that choosing it shows it again.
            MenuMarks::setChecked("windowInputList", false);
        }
    };
    hooks.firstPage = [](Plot &) {
        if (GridListWindow::isOpen())
            GridListWindow::existing()->First_page();
    };
    hooks.showStoredPage = [] {
        if (GridListWindow *grid = GridListWindow::existing())
            grid->showStored();
    };
    hooks.plotPutBack = [] {
        if (StageView *view = StageView::existing()) {
            layOutBand(*view);
            closeEditorsOfOtherStyles(view->plot);
        }
    };
    InputListHooks::install(std::move(hooks));
}
