#pragma once
// The stage window: the program's one document window. It shows the plot (its `plot`:
// floor, curtain, wings, legs, grid, drawing layer, list band pictures) and the items, and
// redraws what the plot's edits (plot/ItemEdits.h, on the plot's EditHistory) change; it keeps
// what belongs to the view: its controls and the state of every pointer gesture. Its parts are
// classes of their own over that state: the stage canvas's input (StageCanvasInput) and keyboard
// placing (KeyboardPlacing), the drawing canvas (DrawingCanvas), the curtain's handles
// (CurtainHandles), the stage-size label (StageSizeLabel) and the frame's fit to the screen
// (FrameFit); the window's own code is in StageWindow.cpp and its topic files (StageWindow_paint.cpp,
// StageWindow_events.cpp, ...). The rest of the program reaches it through StageView
// (app/StageView.h), not through this class.
#include "app/PendingInsert.h"
#include "output/PlotComposer.h"
#include "platform/CanvasControl.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "plot/Plot.h"
#include "app/StageView.h"
#include "plot/EditHistory.h"
#include "plot/PlotLayers.h"
#include "plot/instrument.h"
#include "stage/HiddenTextArea.h"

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
class CurtainHandle;
class CurtainHandles;
class DrawingCanvas;
class FrameFit;
class KeyboardPlacing;
class StageCanvasInput;
class StageSizeLabel;

class StageWindow : public QMainWindow, public StageView {
    Q_OBJECT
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

    // Whether the drawing tools are out (Window > Draw): the stage edits its drawing layer.
    bool isDrawing() const override { return drawing; }
    // The drawing tools' pen colour.
    QColor penColour() const { return clr; }
    void setPenColour(const QColor &colour) override { clr = colour; }
    // An item was selected, moved or deleted since the flag was last cleared.
    void noteItemsTouched() override { was = true; }
    void followRestoredPlot(const Plot &before) override;
    // Widens the stage to `width` for the input list's page without showing the size readout.
    void widenWithoutReadout(int width) override;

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

    // Protected methods
    void do_setupwindow();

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
    bool adjust = false;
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

    // ---- The window's parts (each over the window's state) ----
    std::unique_ptr<CurtainHandles> curtainHandles;
    std::unique_ptr<DrawingCanvas> drawingCanvas;
    std::unique_ptr<StageCanvasInput> canvasInput;
    std::unique_ptr<KeyboardPlacing> keyboardPlacing;
    std::unique_ptr<StageSizeLabel> sizeLabel;
    std::unique_ptr<FrameFit> frameFit;
    friend class StageCanvasInput;

    // The canvas as currently painted (backdrop and paint), for the overlays.
    QImage renderCanvas();
    // The canvas under a grip resize's frame, rendered once at its first move and dropped at
    // the press and release (StageCanvasInput). A rubber band keeps the whole stage here while
    // it is dragged (drawRubberBand).
    QImage drag_base;
    // An item drag prepared by a press on an item: it starts once the pointer moves.
    bool drag_pending = false;
    std::int32_t drag_x = 0, drag_y = 0; // the press point
    std::int32_t drag_index = -1;        // the pressed item
    bool in_paint = false;               // draw_stage is running: nothing may ask for a repaint
    // A Shift-drag's rectangle as last drawn into `off` (null when there is none). While it is
    // dragged the canvas shows the stage as it stood at the drag's first move (drag_base), the
    // rectangle over it, and along the rectangle's edges what the canvas lays over the
    // rectangle (band_over: the items and what follows them, on a see-through ground).
    QRect band_rect;
    QImage band_over;
    bool drawRubberBand(QPainter &g);

    friend struct StageWindowTestAccess;

private:
    void makeControls();
    void layoutControls();
    void retire(bool keepTools);
    void adoptTools();
    bool closing_ = false;
};
