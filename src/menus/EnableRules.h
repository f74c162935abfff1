#pragma once
// The enabling rules of the application and of the stage window, as pure functions over a
// plain picture of the state they read. The owners fill EnableState from the real objects,
// apply the returned switches and write back what the selection rules record.
#include "plot/ItemLabels.h"

#include <QString>
#include <vector>

struct PlacedItemFacts {
    QString label; // the item's name
    bool selected = false;
    bool note = false;
    bool imported = false;
    bool isagroup = false;
    bool riser = false;
    bool reversed = false;
    bool ineligible = false;
};

struct EnableState {
    // Application and module-level state.
    bool stage_open = false;
    bool plot_changed = false; // what the one rule says now: Save would write something new
    bool beensaved = false;
    bool can_undo = false; // Undo has a step (or drawn shape) to take back
    bool can_redo = false; // Redo has one to bring back
    QString plot_name;
    QString list_text;
    bool list_off = false;
    int open_recent_count = 2;         // children of "Open Recent", its two fixed items included
    bool has_open_recent_clear = true; // the item "OpenRecentClear" exists
    // Stage window state.
    QString name1; // the plot's name on the stage
    bool drawing = false;
    bool rotate_open = false;
    bool drop = false;        // backdrop shown
    bool sides = false;       // wings shown
    bool that_stage = false;  // a stage floor is in use
    bool stage_floor = false; // the stage floor picture exists (thestage)
    bool clipboard_picture = false;
    std::vector<PlacedItemFacts> items; // the item list, drawing order
};

struct EnableOp {
    QString item; // menu item name
    bool on;
};

struct EnableOutcome {
    std::vector<EnableOp> ops; // in the order the rules switch them
};

// The stage window's pass: document block, window-state block, Edit block by selection.
EnableOutcome stageWindowEnabling(const EnableState &state);
// The application's rows: File and Stage items by window, plot, stage floor and Open Recent.
EnableOutcome appEnabling(const EnableState &state);

// The items that the window-state block switches on unconditionally (catalogue and friends).
const std::vector<QString> &catalogueEnableItems();

// Switches the items in the menu bar; an unknown name throws NilObjectException.
void applyEnableOps(const std::vector<EnableOp> &ops);

// Helpers for filling the state.
bool clipboardHoldsPicture();
int openRecentCount();
