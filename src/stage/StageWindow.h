#pragma once
// The stage window: the program's one document window. It shows the plot (Plot::current():
// floor, curtain, wings, legs, grid, drawing layer, list band pictures) and the items, and
// redraws what the plot's edits (plot/ItemEdits.h, on the plot's EditHistory) change; it keeps
// what belongs to the view: its controls and the state of every pointer gesture. The class is one class split over
// topic files: StageWindow.cpp (construction, controls, timers, label), StageWindow_paint.cpp,
// StageWindow_mouse.cpp, StageWindow_draw.cpp, StageWindow_dressing.cpp, ... The rest of the
// program reaches it through StageView (plot/StageView.h), not through this class.
#include "app/PendingInsert.h"
#include "output/PlotComposer.h"
#include "platform/CanvasControl.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "plot/Plot.h"
#include "plot/StageView.h"
#include "plot/EditHistory.h"
#include "plot/PlotLayers.h"
#include "plot/instrument.h"

#include <QColor>
#include <QLabel>
#include <QMainWindow>
#include <QMargins>
#include <QStringList>
#include <QTextEdit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

class QMimeData;

class StageWindow : public QMainWindow, public StageView {
    Q_OBJECT
    // A snapshot of the plot takes and puts back the window's parts of it.
    friend class PlotSnapshot;

public:
    // The one stage window: returns the open window, or creates (and opens) a new one.
    static StageWindow &instance();
    // The open window, or nullptr when none is open (never creates one). A window whose close
    // has been accepted is never handed out, although its delete is still to come.
    static StageWindow *existing();
    // Tool windows kept from a window closed for a plot opened over it, when the program ends
    // before another stage window took them.
    static void releaseTools();

    ~StageWindow() override;

    // A text area that is never seen: it holds text for the plot's name and for printing. It is
    // made the first time it is used, or else right after the window's first paint, so that the
    // first sight of the stage does not wait for it; every use goes through get().
    class HiddenTextArea {
    public:
        QTextEdit *get();
        QTextEdit *operator->() { return get(); }
        QTextEdit &operator*() { return *get(); }

    private:
        friend class StageWindow;
        std::function<QTextEdit *()> make_; // set by the window; emptied once it has made the area
        QTextEdit *area_ = nullptr;
    };

    // ---- Controls (created in this order; the text areas take their places when made) ----
    CanvasControl *Canvas1 = nullptr;
    CanvasControl *drawcanvas = nullptr;
    CanvasControl *adjxy = nullptr;
    HiddenTextArea TextArea1;
    Timer *closetimer = nullptr;
    QLabel *StaticText1 = nullptr;
    Timer *gridtimer = nullptr;
    Timer *sizetimer = nullptr;
    Timer *printimer = nullptr;
    HiddenTextArea TextArea2;
    HiddenTextArea TextArea3;
    Timer *timerwings = nullptr;
    Timer *timersplash = nullptr;
    CanvasControl *adjR = nullptr;
    CanvasControl *adjL = nullptr;
    Timer *timercanvas = nullptr;

    // ---- What the rest of the program asks of the window (see StageView) ----
    QWidget &widget() override { return *this; }
    QWidget &canvas() override;
    QSize canvasSize() const override;
    QColor selectionColour() const override;
    void repaintStage() override;
    void repaintStage(const QRect &part) override;
    void repaintStageNow() override;
    void repaintDrawing() override;
    void bringToFront() override;
    void showBackdrop(const Picture &backdrop) override;
    void startSplashTimer() override;
    void layOutForBand() override;
    void hideSizeLabel() override;
    void placeSizeLabelAtBottom() override;

    // ---- Methods ----
    // Rendering
    void backtostage() override;
    void clearset() override;
    void do_grid(std::int32_t step) override;
    void do_usersize() override;
    void do_measure() override;
    void do_right(std::int32_t page) override;
    void draw_stage(QPainter &g);
    // What the view adds to the plot for a composition: the canvas, its backdrop, the band's
    // list picture, the size label.
    PlotScene scene();
    // The one composition of the plot, for the canvas and every output.
    PlotComposer composer;

    // The stage laid out again for the window's size as it is (what a resize does), with no step
    // of the history of its own. Without `wholeResize` only what each step of a live resize
    // does: adjust mode stays, and the grid, the dressing's pictures and the closing of the
    // size readout wait for the resize's end.
    void layOutForSize(bool wholeResize = true);

    // The curtain's handles put where the plot has them.
    void placeCurtainHandles() override;
    // The plot read has a curtain its handles had set: a resize keeps it as it is.
    void keepCurtainAsSet() override { curtainSetByHand = true; }
    void redrawSoon(Soon what) override;
    void moveSizeLabelTo(int y) override;
    void writeNameInFirstStyle() override;

    // The title's text: the plot's name, or "Stage" until it has one. The desktop shows the
    // program's name after it, and the unsaved-changes marker while the plot is changed.
    void setPlotTitle(const QString &text) override { setWindowTitle(text + QStringLiteral("[*]")); }

    // The height of the canvas above the list band.
    int stageHeight() const;

    // Whether the drawing tools are out (Window > Draw): the stage edits its drawing layer.
    bool isDrawing() const override { return drawing; }
    // The drawing tools' pen colour.
    QColor penColour() const { return clr; }
    void setPenColour(const QColor &colour) override { clr = colour; }
    // An item was selected, moved or deleted since the flag was last cleared.
    void noteItemsTouched() override { was = true; }
    // Widens the stage to `width` for the input list's page without showing the size readout.
    void widenWithoutReadout(int width) override;

    // One row of a window command table: the menu item's name and the handler it runs.
    struct CommandRow {
        const char *item;
        bool (StageWindow::*handler)();
    };
    // Binds each row's handler, on this window, to its menu item.
    void bindCommands(std::initializer_list<CommandRow> rows);

    // ---- Stage dressing (the edits themselves are in plot/Dressing.h) ----
    void showDressing() override;
    // Binds the dressing's commands and the Window menu's palettes by item name.
    void bindDressingCommands();
    // Resizes the window so that the stage canvas becomes w x h.
    void setStageSize(int w, int h) override;
    // ---- end of stage dressing commands ----

    // The stage-size label for the floor in use or for the stage area.
    void showStageSize() override;

    // ---- Tool palettes (src/palettes/PaletteCommands.h) ----
    // Binds the text palette's commands and installs the palettes' hooks (drawing tools,
    // placing of text blocks, the stage-size readout) for this window.
    void bindPaletteCommands();
    // ---- end of tool palettes ----

    // ---- Printing and export (src/output/OutputCommands.h binds them) ----
    // What the outputs keep between commands: the page setup, the printer, the last scale.
    OutputState outputs;
    // ---- end of printing and export ----

protected:
    explicit StageWindow(QWidget *parent = nullptr);

    // Window events
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems();
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    // Escape anywhere in the window takes back an item armed for placing.
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

    // Canvas handlers (bodies in the canvas interaction files)
    void CreateControls();
    void Canvas1_Open();
    bool Canvas1_KeyDown(QKeyEvent *key);
    void Canvas1_MouseUp(int x, int y);
    void Canvas1_MouseMove(int x, int y);
    void Canvas1_DoubleClick(int x, int y);
    bool Canvas1_MouseDown(int x, int y);
    void Canvas1_MouseDrag(int x, int y);
    void Canvas1_Paint(QPainter &g);
    void Canvas1_MouseExit();
    void drawcanvas_Open();
    bool drawcanvas_MouseDown(int x, int y);
    void drawcanvas_MouseUp(int x, int y);
    void drawcanvas_MouseEnter();
    void drawcanvas_MouseDrag(int x, int y);
    void drawcanvas_Paint(QPainter &g);
    void adjxy_MouseEnter();
    bool adjxy_MouseDown(int x, int y);
    void adjxy_MouseUp(int x, int y);
    void adjxy_MouseDrag(int x, int y);
    void adjxy_Paint(QPainter &g);
    bool adjR_MouseDown(int x, int y);
    void adjR_MouseEnter();
    void adjR_MouseUp(int x, int y);
    void adjR_MouseDrag(int x, int y);
    void adjR_Paint(QPainter &g);
    void adjL_MouseEnter();
    bool adjL_MouseDown(int x, int y);
    void adjL_MouseDrag(int x, int y);
    void adjL_MouseUp(int x, int y);
    void adjL_Paint(QPainter &g);

    // Protected methods
    void clearcanvas();
    void do_setupwindow();
    void lose_adjust();
    void do_adjust();
    void do_shift(std::int32_t x, std::int32_t y);
    void do_moved();
    void fresh_arrows();

    // ---- Protected properties ----
    // Drawing layer: mode, layer picture and pen
    bool drawing = false;
    Picture bff;
    QColor clr = Qt::black;
    // Pointer gestures
    // The corner a Shift-drag's selection rectangle starts from: the stage's own, apart from
    // the plot, since selecting is no edit.
    QPoint band_anchor;
    bool sel_all = false;
    bool was = false;
    // The input list widens the stage without the size readout showing.
    bool squelch = false;
    // Opens the stage-size readout window with the text given (set by the window that shows it).
    std::function<void(const QString &text)> sizeReadout;
    // Shows the stage-size readout on its own (after a gridded plot is read), composing its
    // text when none is open; set by bindPaletteCommands.
    std::function<void()> showSizeReadout;
    // A handle has set the curtain (its left end or its depth, or an end over a floor), or the
    // plot was read with a curtain so set: a resize then keeps the curtain as it is rather than
    // spreading it across the stage again. Nothing clears it while the window lives.
    bool curtainSetByHand = false;
    std::int32_t adstarty = 0, adstartx = 0;
    bool adjust = false;
    Picture legpic_l;
    std::int32_t SelWidth = 0, SelHeight = 0;
    std::int32_t hig = 0;
    bool instsize = false;
    std::int32_t pixindex = 0, ileft = 0, itop = 0;
    Picture on;
    std::int32_t wid = 0;
    bool do_on = false;
    bool redraw = false;
    bool scaling = false;
    Picture off;
    std::int32_t instindex = 0;
    bool letgo = false;
    std::int32_t gpx = 0, gpy = 0;

    // ---- Added for the canvas interaction (drag and drop, rendering helpers) ----
    // Drop handlers of Canvas1, wired by Canvas1_Open.
    bool Canvas1_AcceptDrop(const QMimeData *mime, QObject *source);
    void Canvas1_DropObject(const QMimeData *mime, QObject *source, Qt::KeyboardModifiers mods, int x, int y);
    // The canvas as currently painted (backdrop and paint), for the overlays.
    QImage renderCanvas();
    // No larger than the screen with the window's frame, and moved to lie whole on it.
    void keepFrameOnScreen();
    void placeSizeLabel();
    void fitFrameLater();
    QMargins fittedFrame_; // the frame the window was last fitted with
    bool fitQueued_ = false;
    // The canvas under a grip resize's frame: what the gesture does not change, rendered once
    // at its first move and dropped at the press and release. A rubber band keeps the whole
    // stage here while it is dragged (drawRubberBand).
    QImage dragBase(int width, int height);
    QImage drag_base;
    // Starts the item drag prepared by the press (runs the drag to its end).
    void startItemDrag();
    // The placing click, and the right click over items. placeItem returns the item placed,
    // or nullptr when nothing was armed after all; endPlacing is the click's release side,
    // which ends placing unless "Leave on Dock" is ticked.
    InstrumentPtr placeItem(int x, int y);
    void endPlacing();
    // The canvas's keys for what the mouse does: Return or Space places what is armed, and
    // "]" / "[" select the next / previous placed item alone; with Shift they add it to the
    // selection, as a Shift-click does.
    void placeFromKeyboard();
    QPoint keyboardPlacePoint() const;
    void selectNeighbour(int step, bool add = false);
    // A screen reader's focus follows the selection to the item it moved to.
    void describeSelection();
    void Canvas1_ContextClick(int x, int y, const QPoint &global);
    // Hides the curtain handles and ends curtain adjust mode (a press on an item or the floor).
    void leaveAdjustMode();
    // An item drag prepared by a press on an item: it starts once the pointer moves.
    bool drag_pending = false;
    std::int32_t drag_x = 0, drag_y = 0; // the press point
    std::int32_t drag_index = -1;        // the pressed item
    bool in_paint = false;               // draw_stage is running: nothing may ask for a repaint
    bool draw_moved = false;             // the drawing canvas's press has been dragged
    // A Shift-drag's rectangle as last drawn into `off` (null when there is none). While it is
    // dragged the canvas shows the stage as it stood at the drag's first move (drag_base), the
    // rectangle over it, and along the rectangle's edges what the canvas lays over the
    // rectangle (band_over: the items and what follows them, on a see-through ground).
    QRect band_rect;
    QImage band_over;
    bool drawRubberBand(QPainter &g);

    friend struct StageWindowTestAccess;
    // The Edit menu's commands set the selection's gesture state (Select All, Resize mode).
    friend void bindEditCommands(StageWindow &window);

private:
    void makeControls();
    void layoutControls();
    void retire(bool keepTools);
    void adoptTools();
    bool closing_ = false;
};
