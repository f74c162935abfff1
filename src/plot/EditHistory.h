#pragma once
// The plot's edit history: one step per user action, so that one Undo takes back exactly
// the last action and one Redo brings it back. It belongs to the plot, not to the window that
// shows it: the steps live on the history's QUndoStack, and the name lists `culprit` (undo) and
// `suspect` (redo) are read from it.
//
// An action on items records what it did to them (moved, added, removed, changed in place):
// the history is the one keeper of where a moved item was, so Undo and Redo put it back by
// the distance it moved, wherever a resize or the floor has taken it since. Whatever else an action
// changes of what Save writes (dressing, floor, grid, list, drawing, preferences) is noted by the
// code that changes it (noteEdit) and recorded where the action ends (PlotState::settle), kept
// as a whole before and after (a PlotSnapshot: a copy of the plot, which Undo and Redo
// put back; whoever shows the plot then works out what it shows from it).
#include "plot/StageItem.h"

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

class PlotSnapshot;
struct Plot;
// Snapshots are shared: the plot after one step is the plot before the next.
using SharedSnapshot = std::shared_ptr<const PlotSnapshot>;
class PlotStep;
class QUndoStack;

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
    // What Save writes of the item besides: its label and kind, and the stored bytes of a picture
    // that could not be decoded while the item still shows its stand-in (empty otherwise). They
    // tell whether the plot is as saved; no command changes them in place, so Undo leaves them.
    QString label;
    bool ineligible = false, note = false, stair = false, imported = false, riser = false;
    QByteArray undecoded;

    static ItemState of(const StageItem &item, int order);
    bool sameAs(const ItemState &other) const;
    // Whether of(item, order) would be the same as this state, without taking it.
    bool matches(const StageItem &item, int order) const;
    // Whether Save writes the same of an item in this state as of one in `other`: the fields it
    // writes, as it writes them (a text setting only for a note; a number by its bits).
    bool savesAs(const ItemState &other) const;
    // Gives the item `target`'s value of every field in which `target` and `other` differ,
    // and leaves the rest as it stands now; its place in the order is the caller's. A change of
    // stage scaling takes the view under the item's label along.
    static void patch(StageItem &item, const ItemState &target, const ItemState &other);
};

class EditHistory {
  public:
    enum class Kind {
        Moved,   // the step moved the item by `by`, its lock values from `before` to `after`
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
        QPoint by{};                 // Moved: how far the step moved the item
        QSize stage{};               // Moved: the stage's size the item was moved on
    };
    using Step = std::vector<Entry>;
    // Items as they stood before a command that changes them in place.
    using States = std::vector<std::pair<InstrumentPtr, ItemState>>;

    // What the history asks of those who show the plot and keep its views; the stage's edit
    // commands set them.
    struct Hooks {
        // The plot was put back whole as a step kept it, over the plot `before`: what shows it
        // follows.
        std::function<void(const Plot &before)> restored;
        // Whether stairs are locked to the floor now: a stair a step moves then keeps its new
        // distance from the floor's corner.
        std::function<bool()> stairsLocked;
    };

    // The history of the one plot open (Plot::current()).
    static EditHistory &current();
    // The plot whose steps this history keeps: what the stage window and the application show
    // and edit.
    Plot &plot();
    static void setHooks(Hooks hooks);
    static const Hooks &hooks();

    // What the steps taken back or brought back since it was last taken changed on the stage:
    // the parts to repaint, and whether an item left the plot. Whoever shows the plot takes it
    // after an Undo or a Redo.
    struct Shown {
        std::vector<QRect> changed;
        bool itemLeft = false;
    };
    Shown takeShown();

    // The history's steps, oldest first; the oldest go beyond kUndoSteps.
    static constexpr int kUndoSteps = 500;
    QUndoStack &stack();

    // The names of the items the steps that Undo would take back stand for, oldest first
    // (`culprit`), and of those Redo would bring back, the next one last (`suspect`).
    QStringList culprit();
    QStringList suspect();
    // The newest step while nothing has been undone, else none: what an action that ends now
    // recorded.
    PlotStep *lastStep();
    void pushStep(Step step);
    // A change of the plot that no item step recorded: one step of its own.
    void pushChange(SharedSnapshot before, SharedSnapshot after, bool textOnly);
    // No step to take back or bring back (a plot that leaves the window, a new plot).
    void clear();
    // The history's place of the plot as saved.
    void markClean();

    // Recording an action for Undo. Records made between beginEdit and endEdit form one step;
    // a record outside them is a step of its own.
    void beginEdit();
    void endEdit();
    // Inside beginEdit/endEdit, before the item moves: its name on `culprit` and its place.
    // Where the step ends, how far it moved is kept, and the item's lock values follow its new
    // place, so a later resize keeps it where the user put it.
    void recordMove(const InstrumentPtr &item);
    // After the item joined the plot: its name on `culprit`.
    void recordAdd(const InstrumentPtr &item);
    // After the item left the plot from `index`; `withNext` joins it to the next step.
    void recordRemove(const InstrumentPtr &item, int index, bool withNext = false);
    // Before a command changes items in place: their state as it stands. After it,
    // recordChanges makes one step of those whose state changed (none: no step), true if any.
    States statesOf(const std::vector<InstrumentPtr> &items) const;
    bool recordChanges(const States &before);
    // Runs `change` on `items` and records what it changed of them as one step (none: no step).
    bool changeItems(const std::vector<InstrumentPtr> &items, const std::function<void()> &change);

    bool canUndo();
    bool canRedo();
    // Takes back the last step that still has something to take back; false when there was none.
    bool undoLast();
    // Brings back the step Undo took back last that still has something to bring back; false
    // when there was none.
    bool redoLast();

    // Undos and Redos done so far, and item steps recorded so far: what the plot's changed
    // state compares to see whether the history moved.
    int moves() const { return moves_; }
    int pushes() const { return pushes_; }

    // Recording an edit that is no item step (the floor, the dressing, the grid, the lists, the
    // drawing, what Preferences keep with the plot, an item's label or kind): whoever changes the
    // plot says so, and where the action ends the plot before and after it become one step (with
    // the item step the action recorded, if any). The end of an action that noted nothing has
    // nothing to record and looks at nothing.
    void noteEdit() { ++edits_; }
    // Runs `change` on the plot and notes it as an edit.
    template <class Change> void edit(Change &&change) {
        std::forward<Change>(change)();
        noteEdit();
    }
    // Edits noted and item steps recorded so far; it only grows.
    std::uint64_t edits() const { return edits_; }

    // Removed entries put no name on `culprit`.
    static bool named(const Entry &e) { return e.kind != Kind::Removed; }

  private:
    void add(Entry e);

    std::unique_ptr<QUndoStack> stack_;
    Step open_;      // entries recorded inside beginEdit/endEdit
    int depth_ = 0;  // open beginEdit calls
    Step carry_;     // removals that join the next recorded step (an edited text block)
    int moves_ = 0;  // Undos and Redos done so far
    int pushes_ = 0; // item steps recorded so far
    std::uint64_t edits_ = 0;
};
