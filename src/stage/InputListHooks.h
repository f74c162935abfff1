#pragma once
// What the stage window asks of the free-text input-list window, which is built on top of
// it: the stage window installs them when it is made (StageWindow::bindInputListCommands).
#include <QFont>
#include <QTextOption>
#include <functional>
#include <utility>

class QTextDocument;
class QString;

namespace InputListHooks {
struct Hooks {
    // The window's text area (its styled text); built when absent.
    std::function<QTextDocument *()> textArea;
    // The font and text options the text area lays its text out in, without building the
    // window or filling its text area.
    std::function<std::pair<QFont, QTextOption>()> listFormat;
    // Hands a document's list to the window, if there is one (one made later takes the plot's
    // list when it opens); the text area takes it when it is next shown.
    std::function<void(const QString &)> setText;
    // Hides the window, if there is one.
    std::function<void()> hide;
    // A document has been read: the grid window, when one exists, shows page 1 again.
    std::function<void()> firstPage;
    // The grid window, when one exists, shows its page again as the plot holds it (after Undo
    // or Redo put the plot's pages back).
    std::function<void()> showStoredPage;
    // The plot is about to be saved: the grid window, when open, stores the page it shows.
    std::function<void()> storeShownPage;
    // The free-text list as it stands in its window while the window is open (and the list
    // is the free-text kind): what Save takes, written to the stage or not. False when closed.
    std::function<bool(QString &)> shownText;
};
void install(Hooks hooks);
const Hooks &hooks();
// The free-text list as the plot holds it: the text of its open window, typed there whether or
// not it was written to the stage, else `stored`.
QString plotListText(const QString &stored);
} // namespace InputListHooks
