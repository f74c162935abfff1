#pragma once
// What the stage window asks of the free-text input-list window, which is built on top of
// it: the stage window installs them when it is made (InputListCommands::bind).
#include "platform/Hook.h"

#include <QFont>
#include <QTextOption>
#include <utility>

class Plot;
class QTextDocument;
class QString;

namespace InputListHooks {
struct Hooks {
    // The font and text options the text area lays its text out in, without building the
    // window or filling its text area.
    Hook<std::pair<QFont, QTextOption>()> listFormat;
    // The plot's list changed apart from the window (a document read, Undo, Redo): the window,
    // if there is one, shows it (at once while shown, else when it is next shown).
    Hook<void(const QString &)> setText;
    // The list as typed is written onto the stage's band ("Write To Stage").
    Hook<void()> writeList;
    // Hides the window, if there is one.
    Hook<void()> hide;
    // A document has been read into `plot`: the grid window, when one exists, shows page 1 again.
    Hook<void(Plot &plot)> firstPage;
    // The grid window, when one exists, shows its page again as the plot holds it (after Undo
    // or Redo put the plot's pages back).
    Hook<void()> showStoredPage;
    // The plot ends with its window (File > New, Open, Revert, Quit): the free-text window, kept
    // for the next plot, forgets this one's list, and the grid window, which shows and edits a
    // page of this plot, goes with it.
    Hook<void()> plotEnds;
    // The plot was put back apart from the windows (Undo, Redo): the band shows the list it
    // holds as written, for its style and the stage's width, and an editor of a list style the
    // plot no longer has goes.
    Hook<void()> plotPutBack;
};
void install(Hooks hooks);
const Hooks &hooks();
} // namespace InputListHooks
