#pragma once
// The stage's size by place in the edit history, where Undo or Redo grew the window to show a
// floor whole. A floor put back needs the window as large as it shows (the window's least
// size); the size the plot was shown at before, the user's, stays with the place in the history
// it left, so that coming back there (Redo after the Undo) gives that size back rather than
// leaving the window as large as the floor needed. A step recorded since forgets them all.
#include <QSize>
#include <vector>

class QUndoCommand;
class QUndoStack;

class StepSizes {
  public:
    // A place in the history: how many steps are done, and the last one done.
    struct Place {
        int index = 0;
        const QUndoCommand *last = nullptr;
        bool operator==(const Place &) const = default;
    };
    static Place placeIn(const QUndoStack &steps);

    // Leaving `from`, the window grew from showing the stage at `shown` to `grown`.
    void grew(Place from, QSize shown, QSize grown);
    // The stage's size to give back on coming to `at` with the stage at `now`: the size it was
    // shown at there, while the window is still as large as leaving it made it; else invalid.
    QSize shownAt(Place at, QSize now) const;
    // The history's steps were recorded or cleared: the places kept are gone.
    void forget() { kept_.clear(); }

  private:
    struct Kept {
        Place place;
        QSize shown, grown;
    };
    std::vector<Kept> kept_;
};
