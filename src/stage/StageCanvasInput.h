#pragma once
// The stage canvas's input: its pointer, its keys and the drop of items dragged on it. The
// gesture state it works on is the window's (StageWindow's pointer gestures); what a drag of
// items keeps until its drop is the drag's own (stage/ItemDrag.h).
#include "plot/instrument.h"

#include <QImage>
#include <QPoint>
#include <Qt>

class QKeyEvent;
class QMimeData;
class QObject;
class StageWindow;

class StageCanvasInput {
  public:
    explicit StageCanvasInput(StageWindow &window);
    // The canvas's pointer and keys handed here (as the canvas is made), and its drops and
    // right clicks (once every control exists).
    void attach();
    void open();
    // The placing click, and its release side, which ends placing unless "Leave on Dock" is
    // ticked. placeItem returns the item placed, or nullptr when nothing was armed after all.
    InstrumentPtr placeItem(int x, int y);
    void endPlacing();

  private:
    bool press(int x, int y);
    void release(int x, int y);
    void move(int x, int y);
    void drag(int x, int y);
    void exit();
    void doubleClick(int x, int y);
    bool keyDown(QKeyEvent *key);
    // A right click: over a selected item the Edit menu pops up.
    void contextClick(int x, int y, const QPoint &global);
    bool acceptsDrop(const QMimeData *mime, QObject *source);
    void drop(const QMimeData *mime, QObject *source, Qt::KeyboardModifiers mods, int x, int y);

    // The canvas under a grip resize's frame: what the gesture does not change, rendered once
    // at its first move and dropped at the press and release.
    QImage dragBase(int width, int height);
    // Starts the item drag prepared by the press (runs the drag to its end).
    void startItemDrag();

    StageWindow &w_;
};
