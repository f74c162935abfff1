#pragma once
// What the stage window asks of the free-text input-list window, which is built on top of
// it: the stage window installs them when it is made (StageWindow::bindInputListCommands).
#include <functional>

class QTextDocument;
class QString;

namespace InputListHooks {
struct Hooks {
    // The window's text area (its styled text); built when absent.
    std::function<QTextDocument *()> textArea;
    // Sets the text area's text (a document being read).
    std::function<void(const QString &)> setText;
    // Hides the window.
    std::function<void()> hide;
    // A document has been read: the grid window, when one exists, shows page 1 again.
    std::function<void()> firstPage;
    // The plot is about to be saved: the grid window, when open, stores the page it shows.
    std::function<void()> storeShownPage;
    // The free-text list as it stands in its window while the window is open (and the list
    // is the free-text kind): what Save takes, written to the stage or not. False when closed.
    std::function<bool(QString &)> shownText;
};
void install(Hooks hooks);
const Hooks &hooks();
} // namespace InputListHooks
