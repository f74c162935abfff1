#pragma once
// The plot's edit history: one step per user action, so that one Undo takes back exactly
// the last action and one Redo brings it back. The steps live on the stage window's
// QUndoStack; the name lists `culprit` (undo) and `suspect` (redo) are read from it.
//
// An action on items records what it did to them (moved, added, removed, changed in place),
// so that Undo and Redo keep the items' own move stacks as they go. Whatever else an action
// changes of what Save writes (dressing, floor, grid, list, drawing, preferences) is found
// where the action ends, by comparing the plot with the plot before it (PlotState::settle),
// and kept as a whole before and after (PlotSnapshot).
#include "plot/instrument.h"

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
    // Whether of(item, order) would be the same as this state, without taking it.
    bool matches(const instrument &item, int order) const;
    // Gives the item `target`'s value of every field in which `target` and `other` differ,
    // and leaves the rest as it stands now; its place in the order is the caller's. A change of
    // stage scaling takes the view under the item's label along.
    static void patch(instrument &item, const ItemState &target, const ItemState &other);
};

struct EditHistory {
    enum class Kind {
        Moved,   // the item's old position is the last entry of its last_x/last_y stacks
        Added,   // the step put the item into the plot (placed, pasted, copied)
        Removed, // the step took the item out of the plot, from `index`
        Changed, // the step changed the item in place, from `before` to `after`
    };
    struct Entry {
        Kind kind = Kind::Moved;
        InstrumentPtr item;
        QString name;                // the name on `culprit` (not used by Removed)
        int index = -1;              // where a removed item stood, or where an added one was taken from
        ItemState before{}, after{}; // Changed; a Move keeps the lock values from them
    };
    using Step = std::vector<Entry>;
    // Items as they stood before a command that changes them in place.
    using States = std::vector<std::pair<InstrumentPtr, ItemState>>;

    Step open;              // entries recorded inside beginEdit/endEdit
    int depth = 0;          // open beginEdit calls
    Step carry;             // removals that join the next recorded step (an edited text block)
    int moves = 0;          // Undos and Redos done so far
    int pushes = 0;         // item steps recorded so far

    // Removed entries put no name on `culprit`.
    static bool named(const Entry &e) { return e.kind != Kind::Removed; }
};

namespace EditSteps {
// Takes back the last step that still has something to take back; false when there was none.
bool undoLast(StageWindow &w);
// Brings back the step Undo took back last that still has something to bring back; false when
// there was none.
bool redoLast(StageWindow &w);
} // namespace EditSteps
