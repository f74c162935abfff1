#pragma once
// The stage window's close check: a changed plot asks whether to save before it closes.
#include <QString>
#include <functional>

class Plot;
class QWidget;

namespace CloseCheck {

// What the check needs of the open document, which the program hands down when it starts.
struct Session {
    std::function<bool()> takeRevert;  // true, once, when the close is a revert's: no question then
    std::function<QString()> fileName; // the document's file name, as the question shows it
    // File > Save (its dialog when the plot has no file yet); true when the user called it off
    std::function<bool()> save;
    // The user kept the plot: an open or a quit waiting on this close stops.
    std::function<void()> cancelled;
};
void install(Session session);

// Asks over `stage`, which shows `plot`, while the plot is changed; true calls the close off.
bool callsCloseOff(QWidget *stage, const Plot &plot);

} // namespace CloseCheck
