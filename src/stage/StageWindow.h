#pragma once
// The stage window: the program's one document window. It shows the plot (its `plot`:
// floor, curtain, wings, legs, grid, drawing layer, list band pictures) and the items, and
// redraws what the plot's edits (plot/ItemEdits.h, on the plot's EditHistory) change; it keeps
// what belongs to the view: its controls and timers. Its parts are classes of their own, each
// with its own state: the stage canvas's input (StageCanvasInput: the gesture in progress, and
// the keyboard's placing), the drawing canvas (DrawingCanvas: the drawing tools), the curtain's
// handles (CurtainHandles: adjust mode), the stage-size label (StageSizeLabel) and the frame's fit
// to the screen (FrameFit); the window's own code is in StageWindow.cpp and its topic files
// (StageWindow_paint.cpp, StageWindow_events.cpp, ...). The program binds the menus' commands to
// it once it is made (setOnConstructed). The rest of the program reaches it through StageView
// (app/StageView.h), not through this class.
#include "app/PendingInsert.h"
#include "app/StageView.h"
#include "dialogs/PlotPrinting.h"
#include "output/PlotComposer.h"
#include "output/PrintText.h"
#include "platform/CanvasControl.h"
#include "platform/CanvasWindow.h"
#include "platform/Picture.h"
#include "platform/Timer.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"
#include "plot/PlotLayers.h"
#include "plot/StageItem.h"
#include "stage/EditCommands.h"
#include "stage/HiddenTextArea.h"
#include "stage/StepSizes.h"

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

class StageWindow : public QMainWindow, public StageView, public CanvasWindow {
    Q_OBJECT
  public:
    // The one stage window: returns the open window, or creates (and opens) a new one that
    // shows `shown`.
    static StageWindow &instance(Document &shown);
    // The open window, or nullptr when none is open (never creates one). A window whose close
    // has been accepted is never handed out, although its delete is still to come.
    static StageWindow *existing();
    // Tool windows kept from a window closed for a plot opened over it, when the program ends
    // before another stage window took them.
    static void releaseTools();
    // Run at the end of every stage window's construction: the program binds the menus'
    // commands to the window then.
    static void setOnConstructed(std::function<void(StageWindow &)> constructed);

    ~StageWindow() override;

    // ---- Controls (created in this order; the text areas take their places when made) ----
    CanvasControl *stageCanvas = nullptr;
    CanvasControl *drawingLayer = nullptr;
    CanvasControl *curtainDepthHandle = nullptr;
    HiddenTextArea nameTextArea;
    QLabel *sizeLabelControl = nullptr;
    HiddenTextArea printTextArea;
    CanvasControl *curtainLeftHandle = nullptr;
    CanvasControl *curtainRightHandle = nullptr;
    // What the outputs typeset with, kept between outputs as the last one left it.
    PrintText::Typesetter printText;

    // The window's timers: each runs its work a moment after it is set going.
    struct Timers {
        Timer *closeReadout = nullptr;    // the stage-size readout closes after a resize
        Timer *grid = nullptr;            // the grid is laid out again for a plot just read
        Timer *sizeLabel = nullptr;       // the stage-size label measures the stage
        Timer *gridAfterOutput = nullptr; // the grid comes back on screen after an output
        Timer *wings = nullptr;           // the wings of a plot just read are hung
        Timer *splash = nullptr;          // the splash fades a step a tick
    } timers;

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
    void layOutForBand(int bandBefore) override;
    void hideSizeLabel() override;
    void placeSizeLabelAtBottom() override;

    // ---- Methods ----
    // Rendering
    void backtostage() override;
    void clearset() override;
    void undress() override;
    void hangLegs(int count) override;
    void do_grid(std::int32_t step) override;
    // The grid the canvas shows: its picture and where it goes (no picture where none shows).
    PlotComposer::Grid shownGrid() const;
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
    void keepCurtainAsSet() override;
    void redrawSoon(Soon what) override;
    void moveSizeLabelTo(int y) override;
    void writeNameInFirstStyle() override;

    // The title's text: the plot's name, or "Stage" until it has one. The desktop shows the
    // program's name after it, and the unsaved-changes marker while the plot is changed.
    void setPlotTitle(const QString &text) override { setWindowTitle(text + QStringLiteral("[*]")); }

    // Whether the drawing tools are out (Window > Draw): the stage edits its drawing layer.
    bool isDrawing() const override;
    void setPenColour(const QColor &colour) override;
    // An item was selected, moved or deleted since the flag was last cleared.
    void noteItemsTouched() override;
    void followRestoredPlot(const Plot &before) override;
    void followSelection() override;
    // Widens the stage to `width` for the input list's page without showing the size readout.
    void widenWithoutReadout(int width) override;
    void setCanvasSize(int width, int height) override;

    // ---- Stage dressing (the edits themselves are in plot/Dressing.h) ----
    void showDressing() override;
    // Binds the dressing's commands and the Window menu's palettes by item name.
    void bindDressingCommands();
    // What the Edit menu's commands tell the stage's input (Select All, Resize mode).
    EditGestures editGestures();
    // Resizes the window so that the stage canvas becomes w x h.
    void setStageSize(int w, int h) override;
    // The window's least size follows the floor in use with its dressing and the list band
    // (growing the window when it is smaller): the floor is never out of sight.
    void keepFloorWhole();
    // ---- end of stage dressing commands ----

    // The stage-size label for the floor in use or for the stage area.
    void showStageSize() override;

    // The stage-size readout: `open` opens it with the text given, `showOnItsOwn` shows it after
    // a gridded plot is read (composing its text when none is open). The size palette's.
    void setSizeReadout(std::function<void(const QString &text)> open, std::function<void()> showOnItsOwn);

    // ---- Printing and export (src/program/OutputCommands.h binds them) ----
    // What the outputs keep between commands: the page setup and the last scale; and the
    // printers Page Setup and Print set up last.
    OutputState outputs;
    PlotPrinting::Printers printers;
    // An output is done, printed or cancelled: the screen's grid comes back when the output
    // left it off, or (`evenWhenPrinted`, a PDF) whenever it is shown.
    void outputFinished(bool evenWhenPrinted);
    // ---- end of printing and export ----

  protected:
    StageWindow(Document &shown, ProgramPrefs &prefs, QWidget *parent = nullptr);

    // Window events
    void onOpened();
    void onClosed();
    void enableStageMenuItems();
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    // Escape anywhere in the window takes back an item armed for placing.
    void keyPressEvent(QKeyEvent *e) override;
    void showEvent(QShowEvent *e) override;

    // Protected methods
    void do_setupwindow();

    // ---- Protected properties ----
    // The input list widens the stage without the size readout showing.
    bool readoutSilenced = false;
    // Opens the stage-size readout window with the text given (see setSizeReadout).
    std::function<void(const QString &text)> sizeReadout;
    // Shows the stage-size readout on its own (see setSizeReadout).
    std::function<void()> showSizeReadout;

    // ---- The window's parts ----
    std::unique_ptr<CurtainHandles> curtainHandles;
    std::unique_ptr<DrawingCanvas> drawingCanvas;
    std::unique_ptr<StageCanvasInput> canvasInput;
    std::unique_ptr<StageSizeLabel> sizeLabel;
    std::unique_ptr<FrameFit> frameFit;

    bool in_paint = false;                 // draw_stage is running: nothing may ask for a repaint
    bool keepingFloorWhole_ = false;       // keepFloorWhole is growing the window
    StepSizes stepSizes_;                  // the sizes Undo and Redo grew the window from, by place
    int stepsCounted_ = 0;                 // the history's steps when its place last changed
    QMetaObject::Connection historyPlace_; // followHistoryPlace, called as the history moves

    friend struct StageWindowTestAccess;

  private:
    void makeControls();
    void layoutControls();
    // The history's place changed (Undo, Redo, a step recorded): the stage's size shown there
    // comes back where Undo or Redo grew the window for a floor on leaving it.
    void followHistoryPlace();
    void retire(bool keepTools);
    void adoptTools();
    bool closing_ = false;
};
