#pragma once
// The plot's edit history: one step per user action, so that one Undo takes back exactly
// the last action (one item or a whole selection moved, aligned, nudged, placed, pasted,
// copied or removed together) and one Redo brings it back. The stage window keeps it beside
// its list of changed names (`culprit`) and redo names (`suspect`): every entry that names an
// item stands for one name on those lists, in the same order. Names that other commands put
// on `culprit` without a step (an item made by a catalogue command) count as one step each.
#include "stage/instrument.h"

#include <QString>
#include <vector>

class StageWindow;

struct EditHistory {
    enum class Kind {
        Moved,   // the item's old position is the last entry of its last_x/last_y stacks
        Added,   // the step put the item into the plot (placed, pasted, copied)
        Removed, // the step took the item out of the plot, from `index`
        ByName,  // a name put on `culprit` without a step: the topmost item of that name
    };
    struct Entry {
        Kind kind = Kind::ByName;
        InstrumentPtr item; // empty for ByName
        QString name;       // the name on `culprit` (not used by Removed)
        int index = -1;     // where a removed item stood, or where an added one was taken from
    };
    using Step = std::vector<Entry>;

    std::vector<Step> undo; // oldest first
    std::vector<Step> redo; // the steps Undo took back, most recent last
    Step open;              // entries recorded inside beginEdit/endEdit
    int depth = 0;          // open beginEdit calls
    Step carry;             // removals that join the next recorded step (an edited text block)

    // Removed entries put no name on `culprit`.
    static bool named(const Entry &e) { return e.kind != Kind::Removed; }
};

namespace EditSteps {
// Takes back the last step that still has something to take back (steps whose items have all
// left the plot are dropped on the way); false when there was none.
bool undoLast(StageWindow &w);
// Brings back the step Undo took back last; false when there was none.
bool redoLast(StageWindow &w);
} // namespace EditSteps
