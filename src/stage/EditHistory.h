#pragma once
// The plot's edit history: one step per user action, so that one Undo takes back exactly
// the last action (one item or a whole selection moved, aligned, nudged, placed, pasted,
// copied, removed, turned, mirrored, resized, restacked, locked or scaled together) and one
// Redo brings it back. The stage window keeps it beside its list of changed names (`culprit`)
// and redo names (`suspect`): every entry that names an item stands for one name on those
// lists, in the same order. Names that other commands put on `culprit` without a step (an
// item made by a catalogue command) count as one step each.
#include "stage/instrument.h"

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

class StageWindow;

// What a command that changes an item in place can change of it, as the plot saves it: its
// place in the drawing order, position, size, picture, turn and mirror, lock rules, stage
// scaling and text settings. Selection and visibility are not part of it.
struct ItemState {
    int order = -1;
    std::int32_t left = 0, top = 0, width = 0, height = 0;
    Picture p, oldpic;
    bool rotated = false, reversed = false, resized = false, cut = false, scaled = false;
    std::int32_t r_angle = 0;
    bool LockRight = false, LockBottom = false, lockH = false, LockV = false;
    std::int32_t LockR = 0, LockB = 0;
    double centered = 0, middle = 0;
    std::int32_t notesize = 0, lined = 0;
    bool notebold = false;
    QColor notecolor;
    QString message, fontname;

    static ItemState of(const instrument &item, int order);
    bool sameAs(const ItemState &other) const;
    // Gives the item `target`'s value of every field in which `target` and `other` differ,
    // and leaves the rest as it stands now; its place in the order is the caller's.
    static void patch(instrument &item, const ItemState &target, const ItemState &other);
};

struct EditHistory {
    enum class Kind {
        Moved,   // the item's old position is the last entry of its last_x/last_y stacks
        Added,   // the step put the item into the plot (placed, pasted, copied)
        Removed, // the step took the item out of the plot, from `index`
        ByName,  // a name put on `culprit` without a step: the topmost item of that name
        Changed, // the step changed the item in place, from `before` to `after`
    };
    struct Entry {
        Kind kind = Kind::ByName;
        InstrumentPtr item;          // empty for ByName
        QString name;                // the name on `culprit` (not used by Removed)
        int index = -1;              // where a removed item stood, or where an added one was taken from
        ItemState before{}, after{}; // Changed; a Move keeps the lock values from them
    };
    using Step = std::vector<Entry>;
    // Items as they stood before a command that changes them in place.
    using States = std::vector<std::pair<InstrumentPtr, ItemState>>;

    std::vector<Step> undo; // oldest first
    std::vector<Step> redo; // the steps Undo took back, most recent last
    Step open;              // entries recorded inside beginEdit/endEdit
    int depth = 0;          // open beginEdit calls
    Step carry;             // removals that join the next recorded step (an edited text block)
    int moves = 0;          // Undos and Redos done so far: the plot as the last one left it is
                            // where Redo may go on from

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
