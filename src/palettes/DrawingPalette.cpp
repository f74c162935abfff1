// The drawing palette's construction, its tools and grey, and its window events.
#include "palettes/DrawingPalette.h"
#include "platform/CanvasWindow.h"
#include "platform/WindowPlacement.h"

#include "app/DrawingTools.h"
#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "dialogs/ConfirmDialog.h"
#include "platform/CanvasControl.h"
#include "platform/Controls.h"
#include "plot/Curtain.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <algorithm>
#include <utility>

using Controls::make;
using Controls::onClicked;
using Controls::onToggled;

namespace {
QPointer<DrawingPalette> g_palette;
} // namespace

DrawingPalette &DrawingPalette::instance() {
    if (!g_palette) {
        auto *p = new DrawingPalette(CanvasWindow::widgetOf(StageView::existing()), PrefsStore::prefs());
        g_palette = p;
        p->onOpened();
        p->show();
    }
    return *g_palette;
}

DrawingPalette *DrawingPalette::existing() {
    return g_palette.data();
}

// A title bar to move it by and nothing else: no close, minimise or maximise button. Some window
// managers give a tool window a close button all the same, so a close is handled (closeEvent).
DrawingPalette::DrawingPalette(QWidget *parent, const ProgramPrefs &prefs)
    : QWidget(parent, kFlags), prefs_(prefs) {
    setObjectName(QStringLiteral("DrawingPalette"));
    // A title short enough for the narrow title bar: without one the system shows the
    // program's name, cut down to "Band...uter" between the buttons.
    setWindowTitle(QStringLiteral("Draw"));
    Controls::setTextSize(this, 12);
    setFixedSize(kWidth, kHeight);
    makeControls();
}

DrawingPalette::~DrawingPalette() {
    if (g_palette == this)
        g_palette = nullptr;
}

void DrawingPalette::makeControls() {
    toolsPanel = make<QGroupBox>(this, "toolsPanel", 11, 0, 154, 404);
    toolsPanel->setTitle(QStringLiteral("Draw"));

    struct ToolPlace {
        QRadioButton *DrawingPalette::*member;
        const char *name;
        const char *caption;
        int left, top, width;
        DrawingTools::Tool tool;
    };
    using DrawingTools::Tool;
    toolGroup_ = new QButtonGroup(this);
    static const ToolPlace kTools[] = {
        {&DrawingPalette::RadioRectangle, "RadioRectangle", "Rectangle", 11, 48, 83, Tool::Rectangle},
        {&DrawingPalette::RadioFill, "RadioFill", "Fill", 15, 93, 83, Tool::Fill},
        {&DrawingPalette::RadioLine, "RadioLine", "Line", 15, 26, 48, Tool::Line},
        {&DrawingPalette::RadioCircle, "RadioCircle", "Oval", 15, 70, 83, Tool::Oval},
    };
    for (const ToolPlace &t : kTools) {
        auto *b = make<QRadioButton>(toolsPanel, t.name, t.left, t.top, t.width, 20);
        b->setText(QLatin1String(t.caption));
        const DrawingTools::Tool tool = t.tool;
        onToggled(b, [this, tool](bool on) { onToolToggled(tool, on); });
        toolGroup_->addButton(b);
        this->*t.member = b;
    }
    RadioRectangle->setChecked(true);

    palcanvas = make<CanvasControl>(toolsPanel, "palcanvas", 40, 121, 15, 241);
    palcanvas->setFocusPolicy(Qt::NoFocus);
    palcanvas->Paint = [this](QPainter &g) { palette.drawOn(g, 0, 0); };
    buildGreyRamp();

    greyFrame = make<QFrame>(toolsPanel, "greyFrame", 65, 118, 26, 55);
    greyFrame->setStyleSheet(
        QStringLiteral("QFrame#greyFrame { background: white; border: 1px solid black; }"));
    colorcan = make<CanvasControl>(greyFrame, "colorcan", 66, 119, 24, 53);
    colorcan->setFocusPolicy(Qt::NoFocus);
    colorcan->Paint = [this](QPainter &g) { g.fillRect(0, 0, colorcan->width(), colorcan->height(), c); };

    donebutton = make<QPushButton>(toolsPanel, "donebutton", 75, 364, 80, 20);
    donebutton->setText(QStringLiteral("Done"));
    Controls::setTextSize(donebutton, 12);
    donebutton->setDefault(true);
    onClicked(donebutton, [this] { onDoneClicked(); });

    clearbutton = make<QPushButton>(toolsPanel, "clearbutton", 75, 332, 80, 20);
    clearbutton->setText(QStringLiteral("Clear"));
    Controls::setTextSize(clearbutton, 12);
    onClicked(clearbutton, [this] { onClearDrawingClicked(); });

    makeGridControls();

    greySlider = make<QSlider>(toolsPanel, "greySlider", 18, 120, 17, 241);
    greySlider->setOrientation(Qt::Vertical);
    greySlider->setAccessibleName(QStringLiteral("Pen grey level"));
    greySlider->setToolTip(QStringLiteral("Pen grey level"));
    greySlider->setRange(0, 255);
    greySlider->setValue(127);
    greySlider->setSingleStep(1);
    greySlider->setPageStep(20);
    greySlider->setTracking(true);
    greySlider->setTickPosition(QSlider::NoTicks);
    takeStartingGrey();
    connect(greySlider, &QSlider::valueChanged, this,
            [this] { Dispatch::guardedVoid([this] { onGreyChanged(); }); });
}

// ---- Tools ----

// A button coming on chooses its tool. A button goes off only as another comes on, or as
// the tool is set to none, so going off leaves the tool to that change.
void DrawingPalette::onToolToggled(DrawingTools::Tool tool, bool on) {
    if (on)
        DrawingTools::setTool(tool);
}

void DrawingPalette::showTool() {
    const DrawingTools::Tool t = DrawingTools::tool();
    const std::pair<QRadioButton *, DrawingTools::Tool> buttons[] = {
        {RadioLine, DrawingTools::Tool::Line},
        {RadioRectangle, DrawingTools::Tool::Rectangle},
        {RadioCircle, DrawingTools::Tool::Oval},
        {RadioFill, DrawingTools::Tool::Fill}};
    for (const auto &[b, tool] : buttons) {
        if (tool == t) {
            b->setChecked(true); // the group unticks the one ticked before
            return;
        }
    }
    Controls::untickGroup(*toolGroup_);
}

QRadioButton *DrawingPalette::firstTool() const {
    for (QRadioButton *b : {RadioLine, RadioRectangle, RadioCircle, RadioFill})
        if (b->isChecked())
            return b;
    return RadioLine;
}

// A press on the palette's background deselects every tool: nothing draws until one is chosen.
void DrawingPalette::onBackgroundClicked() {
    DrawingTools::setTool(DrawingTools::Tool::None);
}

void DrawingPalette::mousePressEvent(QMouseEvent *e) {
    e->accept();
}

void DrawingPalette::mouseReleaseEvent(QMouseEvent *e) {
    e->accept();
    Dispatch::guardedVoid([this] { onBackgroundClicked(); });
}

// ---- Grey ----

// Row y holds the grey 255 - y: white at the top, black at the bottom, as the slider runs.
void DrawingPalette::buildGreyRamp() {
    QImage ramp(10, 256, QImage::Format_RGB32);
    for (int i = 0; i <= 255; ++i)
        for (int x = 0; x < ramp.width(); ++x)
            ramp.setPixel(x, 255 - i, qRgb(i, i, i));
    palette = Picture(ramp);
}

// The grey is the slider's value at every moment (its top end is white, like the ramp's).
void DrawingPalette::takeGrey(int g) {
    c = QColor(g, g, g);
    if (StageView *stage = StageView::existing())
        stage->setPenColour(c);
    colorcan->update();
}

void DrawingPalette::takeStartingGrey() {
    takeGrey(greySlider->value());
}

void DrawingPalette::onGreyChanged() {
    takeGrey(greySlider->value());
}

// ---- Clear and Done ----

// The confirm dialog asks, and clears the drawing layer itself (it reads draw mode).
void DrawingPalette::onClearDrawingClicked() {
    ConfirmDialog::ShowModal();
}

void DrawingPalette::onDoneClicked() {
    if (StageView *stage = StageView::existing())
        stage->backtostage();
}

// The palette only hides (it is not deleted on close), as Done hides it; the mode goes with it.
void DrawingPalette::closeEvent(QCloseEvent *e) {
    e->accept();
    Dispatch::guardedVoid([] { leaveDrawingMode(); });
}

void DrawingPalette::leaveDrawingMode() {
    StageView *stage = StageView::existing();
    if (stage && stage->isDrawing())
        stage->backtostage();
}

// ---- Window events ----

void DrawingPalette::onOpened() {
    if (StageView *stage = StageView::existing()) {
        // Right edge 10 pixels left of the stage window, level with its top, kept on the screen;
        // where that would cover the stage's menu bar (a stage at the screen's left edge) or
        // another palette, clear of them.
        const QRect frame = CanvasWindow::of(*stage).widget().frameGeometry();
        const QMargins margins = WindowPlacement::frameMargins(*this);
        WindowPlacement::placeClearOf(
            *this, QPoint(frame.left() - (width() + 10) + margins.left(), frame.top() + margins.top()),
            WindowPlacement::othersAround(CanvasWindow::of(*stage).widget(), *this));
    }
    setUnitTexts();
    showStageStep(false);
    StageView *stage = StageView::existing();
    // Ticked where the stage shows a grid.
    if (stage && !stage->plot.gridArea(stage->canvasSize(), Curtain::height()).isEmpty())
        showGridBox->setChecked(true);
    if (stage && stage->plot.gridPrinted)
        printGridBox->setChecked(true);
}

void DrawingPalette::onActivated() {
    StageView *stage = StageView::existing();
    if (stage && stage->plot.gridShown) {
        showGridBox->setChecked(true);
        printGridBox->setEnabled(true);
        if (stage->plot.gridPrinted)
            printGridBox->setChecked(true);
    }
    takeGrey(greySlider->value());
    setUnitTexts();
    // the units may have changed since: the captions and the button shown change together
    showStageStep(true);
    if (stage)
        stage->repaintStage();
    update();
}

// Showing the palette activates it; a window manager's activation does the same.
bool DrawingPalette::event(QEvent *e) {
    const bool handled = QWidget::event(e);
    if (e->type() == QEvent::Show || e->type() == QEvent::WindowActivate)
        Dispatch::guardedVoid([this] { onActivated(); });
    // A window manager that minimises the palette all the same would leave drawing mode on
    // with no palette to see, and showing it again would not bring it back: the palette
    // leaves the mode as a close does, unminimised, so that Window > Draw shows it again.
    if (e->type() == QEvent::WindowStateChange && isMinimized()) {
        setWindowState(windowState() & ~Qt::WindowMinimized);
        hide();
        Dispatch::guardedVoid([] { leaveDrawingMode(); });
    }
    return handled;
}
