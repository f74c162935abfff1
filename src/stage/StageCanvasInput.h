#pragma once
// The stage canvas's input: its pointer, its keys and the drop of items dragged on it, with the
// state of the gesture in progress and what the canvas paints over the plot for it (a grip
// resize's frame, the rubber band, the ghost of the armed picture). What a drag of items keeps
// until its drop is the drag's own (stage/ItemDrag.h).
#include "platform/Picture.h"
#include "plot/StageItem.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <Qt>
#include <memory>

class CurtainHandles;
class DrawingCanvas;
class KeyboardPlacing;
class QKeyEvent;
class QMimeData;
class QObject;
class QPainter;
class StageWindow;

class StageCanvasInput {
  public:
    StageCanvasInput(StageWindow &window, CurtainHandles &curtainHandles, DrawingCanvas &drawingCanvas);
    ~StageCanvasInput();
    // The canvas's pointer and keys handed here (as the canvas is made), and its drops and
    // right clicks (once every control exists).
    void attach();
    void open();
    // The placing click, and its release side, which ends placing unless "Leave on Dock" is
    // ticked. placeItem returns the item placed, or nullptr when nothing was armed after all.
    InstrumentPtr placeItem(int x, int y);
    void endPlacing();
    // The selection read out to a screen reader (after every command that may change it).
    void describeSelection() const;

    // What the Edit menu tells the input: Select All chose every item (the next release on the
    // empty stage keeps them), Resize mode began on an item (a press on it sizes, not drags).
    void noteAllSelected() { allSelected_ = true; }
    void beginResizeMode() { resizeMode_ = true; }
    // An item was selected, moved or deleted since the flag was last cleared.
    void noteItemsTouched() { itemsTouched_ = true; }

    // The canvas's paint: what the gesture lays over the drawing layer (a grip's frame, the
    // rubber band), and the ghost of the armed picture over everything.
    void paintOverDrawing(QPainter &g);
    void paintGhost(QPainter &g) const;
    // The rubber band over a stage that stands still; false when no band alone is being dragged.
    bool paintRubberBand(QPainter &g);
    // The canvas as painted now, without what the gesture lays over it.
    QImage renderCanvas();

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
    // The grip's frame dragged to (x, y).
    void sizeFrame(int x, int y, int width, int height);
    // The rubber band dragged to (x, y).
    void stretchBand(int x, int y, int width, int height);
    void dropOverlays();

    StageWindow &w_;
    CurtainHandles &curtainHandles_;
    DrawingCanvas &drawingCanvas_;
    std::unique_ptr<KeyboardPlacing> keyboardPlacing_;

    // The gesture the last press began, until its release.
    enum class Gesture {
        None,
        StagePress, // on the empty stage: the release clears the selection
        ItemPress,  // on an item: its drag starts once the pointer moves
        GripResize, // on a selected item's grip: the drag sizes a frame, the release the item
    } gesture_ = Gesture::None;
    int item_ = -1;          // the item pressed (an item press, a grip resize)
    QPoint pressAt_;         // where an item press began
    QPoint itemAt_;          // the gripped item's top left as the press found it
    QSize frameSize_;        // the grip's frame as last dragged
    bool frameFits_ = false; // the frame lies right of and below the item's corner
    Picture frame_;          // the grip's frame as drawn over the canvas (null when not shown)

    // The rubber band: its corner (the Shift-press), its rectangle as last drawn into `band_`
    // (null when there is none) and, while it is dragged, the stage as it stood at the drag's
    // first move (`base_`) and what the canvas lays over the band (`bandOver_`: the items and
    // what follows them, on a see-through ground). A grip resize keeps its own base there too.
    QPoint bandAnchor_;
    QSize bandSize_;
    QRect bandRect_;
    Picture band_;
    QImage base_;
    QImage bandOver_;

    // The pointer over the stage while an item is armed: its ghost follows it (0, 0 when away).
    QPoint ghostAt_;

    bool allSelected_ = false;
    bool resizeMode_ = false;
    bool itemsTouched_ = false;

    friend struct StageWindowTestAccess;
};
