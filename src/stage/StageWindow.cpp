// Construction of the stage window: its controls, their settings and connections, its
// timers, the stage-area label and the global accessor.
#include "stage/StageWindow.h"
#include "menus/MenuMarks.h"
#include "stage/ShownGrid.h"
#include "stage/StageWindowAccess.h"

#include "app/LoadInHooks.h"
#include "app/PrefsStore.h"
#include "dialogs/Splash.h"
#include "document/PlotState.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/AccessibleQuiet.h"
#include "platform/Dispatch.h"
#include "platform/FirstPaint.h"
#include "platform/WindowFocus.h"
#include "platform/WindowPlacement.h"
#include "plot/EditHistory.h"
#include "plot/LockRules.h"
#include "plot/PlotClipboard.h"
#include "plot/Relayout.h"
#include "plot/TitleNote.h"
#include "stage/CurtainHandles.h"
#include "stage/DrawingCanvas.h"
#include "stage/FrameFit.h"
#include "stage/ProgramHooks.h"
#include "stage/SizeLabelText.h"
#include "stage/StageAccessible.h"
#include "stage/StageCanvasInput.h"
#include "stage/StageDressing.h"
#include "stage/StageSizeLabel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QUndoStack>
#include <cmath>
#include <optional>
#include <utility>

Q_LOGGING_CATEGORY(lcStartup, "bandlayouter.startup", QtInfoMsg)

namespace {
QPointer<StageWindow> g_window;

std::function<void(StageWindow &)> g_constructed;

// Tool windows (palettes, the input lists) of a stage window closed for a plot opened over it or
// a revert: they outlive that window and become the next one's, as they were shown.
struct Orphan {
    QPointer<QWidget> widget;
    Qt::WindowFlags flags;
    bool shown = false;
};
std::vector<Orphan> g_orphans;

// Notes the stage's first paint in the start-up log, which the start-up benchmark reads.
class FirstPaintNote : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() == QEvent::Paint) {
            qCDebug(lcStartup) << "first paint";
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};
} // namespace

void installStageWindowAccess(Document &shown) {
    StageView::setAccess([]() -> StageView * { return StageWindow::existing(); },
                         [&shown]() -> StageView & { return StageWindow::instance(shown); });
    StageView::setRelease([] {
        delete StageWindow::existing();
        StageWindow::releaseTools();
    });
}

StageWindow &StageWindow::instance(Document &shown) {
    if (!g_window) {
        auto *w = new StageWindow(shown, PrefsStore::prefs());
        g_window = w;
        w->adoptTools();
        w->show();
        PlotState::windowMade();
    }
    return *g_window;
}

StageWindow *StageWindow::existing() {
    return g_window.data();
}

void StageWindow::setOnConstructed(std::function<void(StageWindow &)> constructed) {
    g_constructed = std::move(constructed);
}

// The close has been accepted: the window is on its way out (its delete is deferred, since the
// close may come from its own menu bar). Nothing may reach it any more: the accessor forgets it,
// its timers stop, and the menus stop asking it and leave its menu bar. Its tool windows are
// kept for the next window when the program goes on.
void StageWindow::retire(bool keepTools) {
    closing_ = true;
    if (g_window == this)
        g_window = nullptr;
    for (Timer *t : {timers.closeReadout, timers.grid, timers.sizeLabel, timers.gridAfterOutput, timers.wings,
                     timers.splash})
        if (t)
            t->setMode(0);
    CommandDispatch::setWindowEnabler(nullptr);
    CommandDispatch::unbindWindow();
    MenuBar::detachFrom(this);
    // What was copied goes on to the plot opened over this one, and no further.
    if (!keepTools) {
        PlotClipboard::forget();
        return;
    }
    // A copy: each window taken out of the list is no longer this window's child.
    const QObjectList kids = children();
    for (QObject *child : kids) {
        auto *w = qobject_cast<QWidget *>(child);
        if (!w || !w->isWindow())
            continue;
        g_orphans.push_back({w, w->windowFlags(), w->isVisible()});
        w->setParent(nullptr, w->windowFlags());
    }
}

void StageWindow::adoptTools() {
    std::vector<Orphan> orphans;
    orphans.swap(g_orphans);
    for (const Orphan &o : orphans) {
        if (!o.widget)
            continue;
        o.widget->setParent(this, o.flags);
        if (o.shown)
            o.widget->show();
    }
}

void StageWindow::releaseTools() {
    PlotClipboard::forget();
    std::vector<Orphan> orphans;
    orphans.swap(g_orphans);
    for (const Orphan &o : orphans)
        delete o.widget.data();
}

StageWindow::StageWindow(Document &shown, ProgramPrefs &inForce, QWidget *parent)
    : QMainWindow(parent), StageView(shown, inForce) {
    const AccessibleQuiet quiet; // the controls are named as they are made
    // The window shows the plot as it finds it: a new plot is started where the plot before it
    // closes (and a program starts with one), and a document read puts its content in afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StageWindow"));
    // Layout: the application's menu bar, then the window settings.
    MenuBar::instance().attachTo(this);
    setPlotTitle(QStringLiteral("Stage"));
    // The window's white is its palette's, which its controls (the menu bar's items among them)
    // inherit: a style sheet here would give the same colours but route every control and child
    // window through the style-sheet machinery, measured again before the first paint.
    {
        QPalette white = palette();
        for (const QPalette::ColorRole role : {QPalette::Base, QPalette::Button, QPalette::Window})
            white.setBrush(role, Qt::white);
        setPalette(white);
    }
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    curtainHandles = std::make_unique<CurtainHandles>(*this);
    drawingCanvas = std::make_unique<DrawingCanvas>(
        *this, [this] { return composer.drawingCanvas(plot, scene()).layer; });
    canvasInput = std::make_unique<StageCanvasInput>(*this, *curtainHandles, *drawingCanvas);
    sizeLabel = std::make_unique<StageSizeLabel>(plot, prefs);
    frameFit = std::make_unique<FrameFit>(*this);
    makeControls();
    CommandDispatch::setWindowEnabler([this] { enableStageMenuItems(); });
    QUndoStack &steps = document.history.stack();
    stepsCounted_ = steps.count();
    historyPlace_ = connect(&steps, &QUndoStack::indexChanged, this, [this] { followHistoryPlace(); });
    resize(kDesignWidth, kDesignHeight + (menuBar() ? menuBar()->sizeHint().height() : 0));
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        move(avail.center() - QPoint(width() / 2, height() / 2));
    }
    if (g_constructed)
        g_constructed(*this);
}

EditGestures StageWindow::editGestures() {
    return {[this] { canvasInput->noteAllSelected(); }, [this] { canvasInput->beginResizeMode(); }};
}

// The outputs are composed apart from the screen and never release its grid picture: a repaint
// a moment later shows the grid as it stands, when the output left it off the page.
void StageWindow::outputFinished(bool evenWhenPrinted) {
    stageCanvas->update();
    if (plot.gridShown && (evenWhenPrinted || !plot.gridPrinted))
        timers.gridAfterOutput->setMode(1);
}

StageWindow::~StageWindow() {
    // The history outlives the window: its steps moved while the window's parts go reach none.
    disconnect(historyPlace_);
    if (g_window == this)
        g_window = nullptr;
    // A window deleted without its close (the program ending) stops the menus asking it; a
    // retired window did so when its close was accepted, and a newer window may ask now.
    if (!closing_) {
        CommandDispatch::setWindowEnabler(nullptr);
        CommandDispatch::unbindWindow();
    }
}

void StageWindow::makeControls() {
    auto *canvas = new CanvasControl(this, QStringLiteral("stageCanvas"));
    stageCanvas = canvas;
    canvas->PaintsBackdrop = false;  // the floor is the plot's first layer (PlotComposer)
    StageAccessible::attach(canvas); // before anything asks a screen reader's view of it
    canvas->setAccessibleName(QStringLiteral("Stage"));
    canvas->setMinimumSize(kDesignWidth, kDesignHeight);
    canvas->setFocusPolicy(Qt::StrongFocus);
    canvas->DottedFocus = true;
    canvas->setAutoFillBackground(true);
    QPalette pal = canvas->palette();
    pal.setColor(QPalette::Window, Qt::white);
    canvas->setPalette(pal);
    setCentralWidget(canvas);
    canvas->installEventFilter(new FirstPaintNote(canvas));
    canvasInput->attach();
    canvas->Paint = [this](QPainter &g) { draw_stage(g); };

    drawingLayer = drawingCanvas->make(canvas);
    curtainDepthHandle = curtainHandles->makeDepth(canvas);

    timers.closeReadout = new Timer(this, 1000, [this] {
        if (!drawingCanvas->isOut())
            drawingLayer->hide();
        // The stage-size readout is closed only when it is open: asking its accessor would open one.
        if (auto *readout =
                findChild<QWidget *>(QStringLiteral("StageSizeReadout"), Qt::FindDirectChildrenOnly))
            readout->close();
    });

    sizeLabelControl = sizeLabel->make(*stageCanvas);

    // A plot just read lays its grid out once its window has its size; a grid taken away in the
    // meantime (the floor removed, Show Grid cleared) stays away.
    timers.grid = new Timer(this, 250, [this] {
        layOutShownGrid(*this);
        if (!plot.hasFloor) {
            if (showSizeReadout)
                showSizeReadout();
            timers.closeReadout->setMode(1);
        }
    });
    timers.sizeLabel = new Timer(this, 250, [this] { do_measure(); });
    // The screen grid is a layer the canvas paints over the floor from the plot as it is (the
    // composer keeps its picture); the backdrop belongs to the stage floor. So the grid is put
    // back by a repaint alone: taking the grid as the backdrop would hide the floor, and would
    // leave the lines of an old step behind once the step changes.
    timers.gridAfterOutput = new Timer(this, 100, [this] { stageCanvas->update(); });

    // The wings of a plot just read, laid out once its window has its size: part of the reading,
    // no edit. A user quicker than the timer may have taken them off or laid a floor (whose
    // dressing is its own) since: only wings the plot still shows without a floor are hung.
    // Wings without legs hang where the plot stored them, which need not be flush with the
    // curtain's ends (an end dragged leaves them a little in): a plot saved at once after it
    // opens and one saved a moment later are the same plot.
    timers.wings = new Timer(this, 750, [this] {
        if (!plot.hasWings || plot.hasFloor)
            return;
        PlotState::windowResized(false);
        const std::int32_t rightWingX = plot.rightWingX, leftWingX = plot.leftWingX;
        StageDressing::hangWings(plot, *this, plot.bandHeight());
        if (plot.rightLegs.isNull()) {
            plot.rightWingX = rightWingX;
            plot.leftWingX = leftWingX;
        }
        if (!plot.rightLegs.isNull())
            StageDressing::hangLegs(plot, *this, plot.bandHeight(), plot.legCount, true);
        stageCanvas->update();
        PlotState::windowResized(true);
    });
    // The splash fades a step a tick, and goes when it has faded.
    timers.splash = new Timer(this, 10, [this] {
        Splash *splash = Splash::existing();
        if (splash && splash->ti > 0) {
            --splash->ti;
            splash->repaint();
            return;
        }
        if (splash)
            splash->close();
        timers.splash->setMode(0);
    });

    curtainHandles->makeEnds(canvas, curtainLeftHandle, curtainRightHandle);
    placeCurtainHandles();

    // The text areas lie outside the visible area: they hold text for the plot name and for
    // printing, and are never seen (a screen reader is not shown them either). Each takes its
    // place among the controls, where it would have been made, so the controls keep their order.
    nameTextArea.makeWith([this, canvas] {
        auto *area = new QTextEdit(canvas);
        area->setObjectName(QStringLiteral("nameTextArea"));
        area->setGeometry(-412, -412, 535, 24);
        area->setFrameStyle(0);
        area->setFontPointSize(18);
        area->setAlignment(Qt::AlignLeft);
        // Never seen, so never part of the keyboard's round of the window's controls.
        area->setFocusPolicy(Qt::NoFocus);
        area->stackUnder(sizeLabelControl);
        if (canvas->isVisible()) // else it shows with the canvas, as it did when made with it
            area->show();
        return area;
    });
    printTextArea.makeWith([this] {
        auto *area = new QTextEdit(this);
        area->setObjectName(QStringLiteral("printTextArea"));
        area->setGeometry(-412, -412, 34, 25);
        area->hide();
        return area;
    });
    FirstPaint::after(canvas, [alive = QPointer<StageWindow>(this)] {
        if (alive && !alive->closing_)
            for (HiddenTextArea *area : {&alive->nameTextArea, &alive->printTextArea})
                area->get();
    });

    // Open events of the controls, once every control exists.
    Dispatch::guardedVoid([this] { canvasInput->open(); });
    Dispatch::guardedVoid([this] { drawingCanvas->open(); });
    // The stage-size label sits above the input-list band (at the bottom without one) and
    // measures the stage.
    Dispatch::guardedVoid([this] {
        if (!plot.sizeLabelShown)
            return;
        const int height = stageCanvas->height();
        sizeLabelControl->move(sizeLabelControl->x(),
                               plot.listOff ? height - 22 : height - (plot.bandHeight() + 20));
        if (const auto text =
                openingSizeLabelText(plot, stageCanvas->size(), plot.bandHeight(), prefs.metric))
            sizeLabelControl->setText(*text);
    });
}

// The plot is laid out for the canvas's size as it is now: the curtain's right end keeps its
// distance from the right edge while it follows it, the label follows the right (and the
// bottom) edge, and the drawing layer covers the stage.
void StageWindow::layoutControls() {
    const int w = stageCanvas->width();
    const int h = stageCanvas->height();
    // On a floor the items (and the label) keep their places on it as it is centred again.
    const bool onFloor = LockRules::floorHoldsItems(plot);
    const QPoint by = Relayout::followCanvas(plot, stageCanvas->size(), plot.bandHeight(),
                                             curtainHandles->setByHand(), ProgramHooks::stairsFollowStage());
    placeCurtainHandles();
    // The label goes along the floor too; it stays just above the list band (the paint keeps
    // it there).
    sizeLabelControl->move(onFloor ? sizeLabelControl->x() + by.x() : w - 7 - sizeLabelControl->width(),
                           sizeLabelControl->y());
    drawingLayer->resize(w, std::max(0, h - plot.bandHeight()));
}

void StageWindow::placeCurtainHandles() {
    curtainHandles->place();
}
void StageWindow::keepCurtainAsSet() {
    curtainHandles->keepAsSet();
}
bool StageWindow::isDrawing() const {
    return drawingCanvas->isOut();
}
void StageWindow::setPenColour(const QColor &colour) {
    drawingCanvas->setPen(colour);
}
void StageWindow::noteItemsTouched() {
    canvasInput->noteItemsTouched();
}

void StageWindow::showEvent(QShowEvent *e) {
    QMainWindow::showEvent(e);
    if (!e->spontaneous() && !opened_)
        Dispatch::guardedVoid([this] { onOpened(); });
}

void StageWindow::resizeEvent(QResizeEvent *e) {
    // The resize is no edit: the action before it is settled before anything is laid out
    // again, and what the new size moves is where the next action starts. A widening for the
    // input list is part of the action that writes the list, and is recorded with it.
    const bool relayout = stageCanvas && opened_;
    const bool ownStep = relayout && !readoutSilenced;
    if (ownStep)
        PlotState::windowResized(false);
    QMainWindow::resizeEvent(e);
    if (!stageCanvas)
        return;
    const int oldBottom = e->oldSize().isValid() ? e->oldSize().height() : e->size().height();
    // The label keeps its distance from the bottom edge.
    sizeLabelControl->move(sizeLabelControl->x(), sizeLabelControl->y() + (e->size().height() - oldBottom));
    layoutControls();
    if (relayout) {
        layOutForSize();
        if (ownStep)
            PlotState::windowResized(true);
    }
    // A size the program gives (reading a plot, or setStageSize) is fitted to the screen again
    // once the window manager's frame has followed it; a size the user gives is left alone.
    if (ProgramHooks::readingDocument())
        frameFit->gaveSize();
    else
        frameFit->resized();
}

void StageWindow::moveEvent(QMoveEvent *e) {
    QMainWindow::moveEvent(e);
    frameFit->moved();
}

void StageWindow::onOpened() {
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect avail = screen->availableGeometry();
        setMaximumSize(avail.size());
    }
    opened_ = true;
    // A new plot starts out of curtain adjust mode, whatever the menu showed for the last one.
    MenuMarks::setChecked("CurtainAdjust", false);
    // A palette kept from an earlier window shows at once; building a new one waits for the
    // stage's first paint rather than delaying it, and is left alone if one came meanwhile.
    auto palette = [this] {
        return findChild<QWidget *>(QStringLiteral("LoadInWindow"), Qt::FindDirectChildrenOnly);
    };
    if (palette())
        LoadInHooks::show();
    else
        FirstPaint::after(stageCanvas, [palette, alive = QPointer<StageWindow>(this)] {
            if (alive && !palette())
                LoadInHooks::show();
        });
    stageCanvas->update();
    CommandDispatch::requestEnable();
}

QWidget &StageWindow::canvas() {
    return *stageCanvas;
}
QSize StageWindow::canvasSize() const {
    return stageCanvas->size();
}
QColor StageWindow::selectionColour() const {
    return prefs.selectColor;
}
void StageWindow::repaintStage() {
    stageCanvas->update();
}
void StageWindow::repaintStage(const QRect &part) {
    stageCanvas->update(part);
}
void StageWindow::repaintStageNow() {
    stageCanvas->repaint();
}
void StageWindow::repaintDrawing() {
    drawingLayer->update();
}
void StageWindow::showBackdrop(const Picture &backdrop) {
    stageCanvas->setBackdrop(backdrop);
    keepFloorWhole();
    layOutShownGrid(*this);
}

void StageWindow::followSelection() {
    StageAccessible::selectionChanged(stageCanvas);
}

void StageWindow::followRestoredPlot(const Plot &) {
    // The backdrop is the floor's; the drawing layer and what the composition kept of the
    // parts replaced are made again from the plot at the next paint. The band is as high as the
    // list's style makes it, which the plot says. A floor put back that grows the window to
    // show it whole leaves the size the plot was shown at with the place in the history left.
    const StepSizes::Place left = StepSizes::placeIn(document.history.stack());
    const QSize shown = stageCanvas->size();
    showBackdrop(plot.floor.isNull() ? Picture() : plot.backdrop);
    if (stageCanvas->width() > shown.width() || stageCanvas->height() > shown.height())
        stepSizes_.grew(left, shown, stageCanvas->size());
    drawingCanvas->forgetLayer();
    composer.forgetKept();
    placeCurtainHandles();
    noteItemsTouched();
    const QSize taken = plot.canvasSize;
    if (stageCanvas->size() != taken) {
        // A stage the program sized (grown for a curtain over a floor, say) and the user has not
        // resized since is at the size the step gave it: the plot put back takes its own size back.
        if (frameFit->atGivenSize())
            setStageSize(taken.width(), taken.height());
        layoutControls();
        layOutForSize();
    } else {
        showStageSize();
    }
    if (plot.sizeLabelShown)
        sizeLabel->place();
    sizeLabel->showIfDue();
    stageCanvas->update();
    drawingLayer->update();
}

void StageWindow::followHistoryPlace() {
    const QUndoStack &steps = document.history.stack();
    if (steps.count() != stepsCounted_) {
        // A step recorded (or the history cleared): the places after it are gone, and the
        // window's size is the one it has.
        stepsCounted_ = steps.count();
        stepSizes_.forget();
        return;
    }
    // Back at a place Undo or Redo left by growing the window, while no other size has been
    // given since: the size the user saw the plot at there, as far as the floor lets it.
    const QSize back = stepSizes_.shownAt(StepSizes::placeIn(steps), stageCanvas->size());
    if (!back.isValid() || !frameFit->atGivenSize())
        return;
    const QSize to = back.expandedTo(stageCanvas->minimumSize());
    if (to == stageCanvas->size())
        return;
    setStageSize(to.width(), to.height());
    layoutControls();
    layOutForSize();
}

void StageWindow::redrawSoon(Soon what) {
    switch (what) {
    case Soon::Wings:
        timers.wings->setMode(1);
        break;
    case Soon::Grid:
        timers.grid->setMode(1);
        break;
    case Soon::SizeLabel:
        timers.sizeLabel->setMode(1);
        break;
    }
}

void StageWindow::writeNameInFirstStyle() {
    nameTextArea->setFontFamily(QStringLiteral("system"));
    nameTextArea->setFontPointSize(18);
    nameTextArea->setAlignment(Qt::AlignLeft);
    nameTextArea->setTextColor(Qt::black);
    // The name goes onto the stage as a note; an unsaved plot takes it as its title.
    const QTextEdit &area = *nameTextArea.get();
    nameTextArea->setPlainText(plot.nameOnStage);
    addTitleNote(plot, plot.nameOnStage, area.fontFamily(), area.fontPointSize(),
                 area.fontWeight() >= QFont::Bold, area.textColor(),
                 stageCanvas->height() - plot.bandHeight() - 24);
    stageCanvas->update();
}

// The stage takes the keys as well: a plot opened from the keyboard is worked from the keyboard.
void StageWindow::bringToFront() {
    WindowFocus::takeKeys(*this, stageCanvas);
}

void StageWindow::setSizeReadout(std::function<void(const QString &text)> open,
                                 std::function<void()> showOnItsOwn) {
    sizeReadout = std::move(open);
    showSizeReadout = std::move(showOnItsOwn);
}
