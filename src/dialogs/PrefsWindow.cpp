// The Preferences window: its controls, loading them from the settings, and the handlers
// that act before Save (PrefsWindow_save.cpp).
#include "dialogs/PrefsWindow.h"

#include "app/InputListHooks.h"
#include "app/ProgramPrefs.h"
#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "menus/MenuMarks.h"
#include "platform/RadioTabStop.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QSignalBlocker>

namespace {
// Builds the Preferences window and keeps its controls in step with the program's settings and the
// shown plot. The constructor creates and connects the controls; each showing or activation then
// loads the current values with most signals blocked, and a second pass sets the colours, units
// and greying that follow from them. After that the handlers react to the user's changes, mostly
// by adjusting other controls. The scale-to-stage choice is the exception, as it goes straight
// into the settings. This pointer tracks the single open window and turns null when that window is
// deleted.
QPointer<PrefsWindow> g_window;

// The parent owns the box, and x and y count from the parent's corner. Radio buttons placed in one
// box exclude each other, since Qt makes siblings exclusive by default.
QGroupBox *group(QWidget *parent, const char *name, const QString &title, int x, int y, int w, int h) {
    auto *g = new QGroupBox(title, parent);
    g->setObjectName(QString::fromLatin1(name));
    g->setGeometry(x, y, w, h);
    return g;
}

// These serve both as border colours and as the values the stored selection colour is compared
// with, so a change here also changes which button a stored colour ticks.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
} // namespace

PrefsColorRect::PrefsColorRect(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("selectionColourSwatch"));
}

// repaint() draws at once instead of waiting for the next pass of the event loop.
void PrefsColorRect::setBorder(const QColor &c) {
    border_ = c;
    repaint();
}

void PrefsColorRect::paintEvent(QPaintEvent *) {
    QPainter g(this);
    g.fillRect(rect(), QColor(0xF0, 0xF0, 0xF0));
    g.setPen(border_);
    // A one-pixel outline reaches one pixel past the width and height given to drawRect, hence the
    // minus one: at 196 x 32 the last column drawn is 195 and the last row 31, both still inside
    // the widget.
    g.drawRect(0, 0, width() - 1, height() - 1);
}

// The document and settings reach the window only through the factory, so a window that is already
// open keeps those it was built with. Showing it triggers showEvent(), which loads the values.
PrefsWindow &PrefsWindow::instance(Document &shown, ProgramPrefs &prefs) {
    PrefsWindow &w =
        DialogParts::single(g_window, [&shown, &prefs] { return new PrefsWindow(shown, prefs); });
    if (!w.isVisible())
        w.show();
    return w;
}

// Null when no window is open; unlike instance(), this never creates one.
PrefsWindow *PrefsWindow::existing() {
    return g_window.data();
}

PrefsWindow::PrefsWindow(Document &shown, ProgramPrefs &prefs)
    : QDialog(DialogParts::stageParent(), Qt::Dialog | Qt::WindowCloseButtonHint), document_(shown),
      plot_(shown.plot), prefs_(prefs) {
    // Closing deletes the window, so the next instance() builds a fresh one with its flags and
    // controls in their starting state.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("PrefsWindow"));
    setWindowTitle(QStringLiteral("Preferences"));
    setModal(true);
    setFixedSize(363, 471);
    // Must come before the lines below, which use the fields and labels it creates.
    makeControls();
    clearShowAsFields();
    // A stand-by text only: the first load replaces it through showSizeUnits() with marks such as
    // "m. X" or "' X".
    const QString openUnit = prefs_.metric ? QStringLiteral("m") : QStringLiteral("ft");
    showAsWidthUnit->setText(openUnit);
    showAsDepthUnit->setText(openUnit);
}

// Creates the controls from the outside in, then the tab order, then the connections. The order
// matters, as the later steps use the pointers set by the earlier ones. Each set of radio buttons
// has a parent of its own, which keeps the four choices independent of each other.
void PrefsWindow::makeControls() {
    using namespace DialogParts;
    acceptButton = button(this, "acceptButton", QStringLiteral("Save"), 263, 432, 80, 24);
    // Return in one of the size fields therefore presses Save.
    acceptButton->setDefault(true);
    rejectButton = button(this, "rejectButton", QStringLiteral("Cancel"), 171, 432, 80, 24);
    panel = group(this, "panel", QString(), 10, 8, 343, 412);

    measuresGroup = group(panel, "measuresGroup", QStringLiteral("Measures"), 10, 8, 323, 54);
    buttonUS = radio(measuresGroup, "buttonUS", QStringLiteral("U.S. Customary"), 14, 24, 145, 22);
    buttonMetric = radio(measuresGroup, "buttonMetric", QStringLiteral("Metric System"), 168, 24, 145, 22);

    inputListGroup = group(panel, "inputListGroup", QStringLiteral("Input List"), 10, 68, 323, 110);
    button48 = radio(inputListGroup, "button48", QStringLiteral("8 Lines per Column"), 14, 24, 150, 22);
    button60 = radio(inputListGroup, "button60", QStringLiteral("10 Lines per Column"), 168, 24, 150, 22);
    buttonsub = radio(inputListGroup, "buttonsub", QStringLiteral("Use Sub-Columns - 8 lines per column"), 14,
                      52, 300, 22);
    ButtonList = radio(inputListGroup, "ButtonList",
                       QStringLiteral("No Input List / Use Entire Page for Stage"), 14, 80, 300, 22);

    // The box has no title because a label inside names it; the label's text is passed on below as
    // the accessible name, so that a screen reader still announces the group.
    selectionColourGroup = group(panel, "selectionColourGroup", QString(), 10, 184, 323, 52);
    selectionColourSwatch = new PrefsColorRect(selectionColourGroup);
    selectionColourSwatch->setGeometry(118, 11, 196, 32);
    // The buttons are children of the swatch, not of the group, so their positions count from the
    // swatch's corner and its coloured border surrounds them.
    buttonblack = radio(selectionColourSwatch, "buttonblack", QStringLiteral("Black"), 8, 5, 62, 22);
    buttonblue = radio(selectionColourSwatch, "buttonblue", QStringLiteral("Blue"), 72, 5, 58, 22);
    buttonRed = radio(selectionColourSwatch, "buttonRed", QStringLiteral("Red"), 132, 5, 58, 22);
    selectionColourLabel = label(selectionColourGroup, "selectionColourLabel",
                                 QStringLiteral("Selection Color"), 12, 16, 104, 22);
    selectionColourGroup->setAccessibleName(selectionColourLabel->text());

    stageSizeGroup = group(panel, "stageSizeGroup", QString(), 10, 242, 323, 80);
    CheckBoxAs = checkBox(stageSizeGroup, "CheckBoxAs", QStringLiteral("Show as"), 12, 44, 84, 22);
    // Greyed until Show Stage Size is ticked, since the size shown has no meaning without the
    // label.
    CheckBoxAs->setEnabled(false);
    showAsWidthField = field(stageSizeGroup, "showAsWidthField", 100, 44, 36, 24, 3);
    showAsWidthField->setAccessibleName(QStringLiteral("Stage width shown"));
    showAsWidthField->setEnabled(false);
    showAsDepthField = field(stageSizeGroup, "showAsDepthField", 190, 44, 36, 24, 3);
    showAsDepthField->setAccessibleName(QStringLiteral("Stage depth shown"));
    showAsDepthField->setEnabled(false);
    showAsWidthUnit = label(stageSizeGroup, "showAsWidthUnit", QString(), 140, 44, 46, 24);
    CheckBoxShow =
        checkBox(stageSizeGroup, "CheckBoxShow", QStringLiteral("Show Stage Size"), 12, 14, 200, 22);
    showAsDepthUnit = label(stageSizeGroup, "showAsDepthUnit", QString(), 230, 44, 40, 24);
    stageSizeGroup->setAccessibleName(QStringLiteral("Stage Size"));
    // Tab goes as the eye does: Show Stage Size above, then Show as and its two fields.
    QWidget::setTabOrder(CheckBoxShow, CheckBoxAs);
    // Each call carries on from the widget where the previous one ended, so their sequence
    // matters. Without them Tab would follow the order of creation and reach Show as before Show
    // Stage Size.
    QWidget::setTabOrder(CheckBoxAs, showAsWidthField);
    QWidget::setTabOrder(showAsWidthField, showAsDepthField);

    recentGroup = group(panel, "recentGroup", QString(), 10, 328, 323, 46);
    recentLabel =
        label(recentGroup, "recentLabel", QStringLiteral("Number of Recent Items"), 12, 12, 160, 22);
    recent10Button = radio(recentGroup, "recent10Button", QStringLiteral("10"), 176, 12, 44, 22);
    recent25Button = radio(recentGroup, "recent25Button", QStringLiteral("25"), 222, 12, 44, 22);
    recent50Button = radio(recentGroup, "recent50Button", QStringLiteral("50"), 268, 12, 44, 22);
    // The same button that showCurrentValues() falls back on when the limit is not 25 or 50.
    recent10Button->setChecked(true);
    for (QRadioButton *b : {recent10Button, recent25Button, recent50Button})
        b->setAccessibleName(b->text() + QStringLiteral(" Recent Items"));
    recentGroup->setAccessibleName(recentLabel->text());
    RadioTabStop::follow({buttonUS, buttonMetric});
    RadioTabStop::follow({button48, button60, buttonsub, ButtonList});
    RadioTabStop::follow({buttonblack, buttonblue, buttonRed});
    RadioTabStop::follow({recent10Button, recent25Button, recent50Button});

    CheckBox_sts = checkBox(panel, "CheckBox_sts", QStringLiteral("Scale New Instruments to Stage (smaller)"),
                            20, 380, 310, 22);

    connect(acceptButton, &QPushButton::clicked, this, &PrefsWindow::onSaveClicked);
    connect(rejectButton, &QPushButton::clicked, this, &PrefsWindow::onCancelClicked);
    // Every handler runs on its control's change of state, however it is made: the mouse, the
    // keyboard, an accessibility client or code (Show Stage Size ticks Show as). A radio
    // button's handler runs for the button that comes on. Loading the settings on activation
    // changes the controls without their handlers and then sets what follows from them.
    const auto whenOn = [this](QRadioButton *b, void (PrefsWindow::*handler)()) {
        // A change within a set emits toggled twice, once for the button going off and once for
        // the one coming on. The test on `on` lets one handler run per change.
        connect(b, &QRadioButton::toggled, this, [this, handler](bool on) {
            if (on)
                (this->*handler)();
        });
    };
    whenOn(buttonUS, &PrefsWindow::onUSUnitsChosen);
    whenOn(buttonMetric, &PrefsWindow::onMetricChosen);
    whenOn(buttonblack, &PrefsWindow::onBlackSelectionChosen);
    whenOn(buttonblue, &PrefsWindow::onBlueSelectionChosen);
    whenOn(buttonRed, &PrefsWindow::onRedSelectionChosen);
    connect(CheckBoxAs, &QCheckBox::toggled, this, &PrefsWindow::onShowAsToggled);
    connect(CheckBoxShow, &QCheckBox::toggled, this, &PrefsWindow::onShowStageSizeToggled);
    connect(CheckBox_sts, &QCheckBox::toggled, this, &PrefsWindow::onScaleToStageToggled);
    // The plot keeps the size it shows in whole numbers: the fields take only those, so that
    // what the label shows is what Save, the next Preferences and a reopened plot show.
    for (QLineEdit *f : {showAsWidthField, showAsDepthField})
        f->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,3}")), f));
    // A click, a key, a screen reader's press or its Toggle: every change the program does not
    // make itself is the user's own choice (a reader's Toggle changes the state with no click).
    connect(CheckBox_sts, &QCheckBox::toggled, this, [this] {
        // tickSts() raises the flag around its own change, so only a change from elsewhere counts
        // as the user's choice.
        if (!tickingSts_)
            stsChosen_ = true;
    });
}

// setChecked() emits toggled before it returns, so the flag is still up when the connected lambda
// reads it. The handler that stores the setting runs all the same.
void PrefsWindow::tickSts(bool on) {
    tickingSts_ = true;
    CheckBox_sts->setChecked(on);
    tickingSts_ = false;
}

// The handler is called directly as well, because setChecked() emits nothing when the box already
// has that state. With the box unticked and the setting true, setScaleToStage(false) would
// otherwise leave the setting at true.
void PrefsWindow::setScaleToStage(bool on) {
    tickSts(on);
    onScaleToStageToggled();
}

void PrefsWindow::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    showCurrentValues();
}

void PrefsWindow::changeEvent(QEvent *e) {
    QDialog::changeEvent(e);
    // ActivationChange also arrives when the window loses activation; the second test keeps only
    // the gain. The load thus runs again on each return to the window, not just when it opens.
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        showCurrentValues();
}

// Copies settings and plot into the controls. The blockers last until the function returns, so
// they also cover followLoadedValues(). The input list and recent-items buttons need none, as no
// handler is connected to them here.
void PrefsWindow::showCurrentValues() {
    // Loading is not the user's change: no handler runs (Show Stage Size would mark the plot
    // changed); followLoadedValues() sets what the loaded values imply.
    const QSignalBlocker quiet[] = {QSignalBlocker(buttonUS),    QSignalBlocker(buttonMetric),
                                    QSignalBlocker(buttonblack), QSignalBlocker(buttonblue),
                                    QSignalBlocker(buttonRed),   QSignalBlocker(CheckBoxAs),
                                    QSignalBlocker(CheckBoxShow)};
    (prefs_.metric ? buttonMetric : buttonUS)->setChecked(true);
    // Only ticking is needed: the box starts unticked, and a user's change is stored at once, so a
    // false setting already finds it off. Its signal is not blocked, but the handler merely writes
    // back the same true, and tickSts() keeps it from counting as the user's choice.
    if (prefs_.scaleToStage)
        tickSts(true);
    // The first flag set wins: no list at all, then eight lines, then sub-columns. With none of
    // them set the list has ten lines per column.
    QRadioButton *layout = plot_.listOff          ? ButtonList
                           : plot_.listEightLines ? button48
                           : plot_.listSubcolumns ? buttonsub
                                                  : button60;
    layout->setChecked(true);
    // Alpha is forced to opaque so that only red, green and blue decide. Pure blue gives
    // 0xFF0000FF and ticks Blue; a colour that is neither pure blue nor pure red shows as Black.
    const QRgb c = prefs_.selectColor.rgb() | 0xFF000000u;
    (c == kBlue.rgb() ? buttonblue : c == kRed.rgb() ? buttonRed : buttonblack)->setChecked(true);
    if (plot_.sizeLabelShown) {
        CheckBoxShow->setChecked(true);
        // Numbers appear only with a stage window and Show as set in the plot; otherwise the label
        // is ticked and both fields stay empty.
        if (StageView::existing() && plot_.showAs) {
            CheckBoxAs->setChecked(true);
            // One test picks the source for both fields, so a floor's width is never paired with
            // the plot's own depth.
            const bool floor = plot_.hasFloor && floorSizeKnown();
            showAsWidthField->setText(floor ? plot_.floorSizeWidth : QString::number(plot_.shownWidth));
            showAsDepthField->setText(floor ? plot_.floorSizeDepth : QString::number(plot_.shownDepth));
        } else {
            showAsWidthField->clear();
            showAsDepthField->clear();
        }
    }
    // The hook may be unset; 0 then stands for no known limit and ends up at the 10 button, as
    // does any value other than 25 and 50.
    const std::int32_t limit = recentLimit_.current ? recentLimit_.current() : 0;
    (limit == 50 ? recent50Button : limit == 25 ? recent25Button : recent10Button)->setChecked(true);
    // Each load also hides the input list, if a hook is set for it, and clears its menu mark to
    // match.
    if (const auto &hide = InputListHooks::hooks().hide)
        hide();
    MenuMarks::setChecked("windowInputList", false);
    // Must follow all the loading above, because it reads the state of the controls rather than
    // the settings.
    followLoadedValues();
    RadioTabStop::refresh(this);
}

// Does by hand what the blocked signals would have set off, leaving out the effects that belong to
// a user's change.
void PrefsWindow::followLoadedValues() {
    if (buttonMetric->isChecked())
        onMetricChosen();
    else if (buttonUS->isChecked())
        onUSUnitsChosen();
    selectionColourSwatch->setBorder(buttonblue->isChecked()  ? kBlue
                                     : buttonRed->isChecked() ? kRed
                                                              : QColor(Qt::black));
    CheckBoxAs->setEnabled(CheckBoxShow->isChecked());
    const bool as = CheckBoxAs->isChecked() && CheckBoxAs->isEnabled();
    // The unit marks are greyed in one case only: Show Stage Size is ticked and Show as is not.
    showAsWidthUnit->setEnabled(!CheckBoxShow->isChecked() || as);
    showAsDepthUnit->setEnabled(!CheckBoxShow->isChecked() || as);
    // This only enables the fields. Greying them is left to clearShowAsFields() and to the
    // unticking of Show as.
    if (as) {
        showAsWidthField->setEnabled(true);
        showAsDepthField->setEnabled(true);
    }
}

void PrefsWindow::onCancelClicked() {
    // Goes through a close event, as the title bar's close button does.
    close();
}

void PrefsWindow::onUSUnitsChosen() {
    // The check matters for direct calls; whenOn() already filters out the button going off.
    if (buttonUS->isChecked())
        showSizeUnits();
}

void PrefsWindow::onMetricChosen() {
    if (buttonMetric->isChecked())
        showSizeUnits();
}

// The marks after the two size fields: the chosen units, but a floor's own size, which the
// fields then show, in the unit it was given in.
void PrefsWindow::showSizeUnits() {
    // A known floor size outranks the radio buttons. With a floor given in feet, choosing Metric
    // System leaves the marks at "' X" and "'", because the numbers beside them are still feet.
    const bool metric = floorSizeKnown() ? plot_.floorSizeMetric : buttonMetric->isChecked();
    showAsWidthUnit->setText(metric ? QStringLiteral("m. X") : QStringLiteral("' X"));
    showAsDepthUnit->setText(metric ? QStringLiteral("m.") : QStringLiteral("'"));
    // The unit is repeated in the accessible names because the marks are separate labels that a
    // screen reader would not read with the field.
    const QString inUnits = metric ? QStringLiteral(", in metres") : QStringLiteral(", in feet");
    showAsWidthField->setAccessibleName(QStringLiteral("Stage width shown") + inUnits);
    showAsDepthField->setAccessibleName(QStringLiteral("Stage depth shown") + inUnits);
}

// A floor's size counts only while a stage window shows the plot with its floor.
bool PrefsWindow::floorSizeKnown() const {
    // Both halves must be present, as a width without a depth is no size. The plot's hasFloor flag
    // is not part of this test; showCurrentValues() checks it separately.
    return StageView::existing() && !plot_.floor.isNull() && !plot_.floorSizeWidth.isEmpty() &&
           !plot_.floorSizeDepth.isEmpty();
}

void PrefsWindow::onBlackSelectionChosen() {
    // Only the swatch's border changes here; the stored selection colour is left alone. Through
    // whenOn() the button is already on, so the first colour is the one used.
    selectionColourSwatch->setBorder(buttonblack->isChecked() ? QColor(Qt::black) : kBlue);
}
void PrefsWindow::onBlueSelectionChosen() {
    selectionColourSwatch->setBorder(buttonblue->isChecked() ? kBlue : QColor(Qt::black));
}
void PrefsWindow::onRedSelectionChosen() {
    selectionColourSwatch->setBorder(buttonRed->isChecked() ? kRed : QColor(Qt::black));
}

void PrefsWindow::onShowAsToggled() {
    if (CheckBoxAs->isChecked()) {
        showAsWidthUnit->setEnabled(true);
        showAsDepthUnit->setEnabled(true);
        // A known floor size fills the fields and may change the unit marks with them. Without one
        // the fields open empty for the user to type in.
        if (floorSizeKnown()) {
            showAsWidthField->setText(plot_.floorSizeWidth);
            showAsDepthField->setText(plot_.floorSizeDepth);
            showSizeUnits();
        }
        showAsWidthField->setEnabled(true);
        showAsDepthField->setEnabled(true);
    } else {
        // Unticking discards whatever was typed, so ticking again starts from the floor's size or
        // from empty fields.
        showAsWidthUnit->setEnabled(false);
        showAsWidthField->clear();
        showAsWidthField->setEnabled(false);
        showAsDepthUnit->setEnabled(false);
        showAsDepthField->clear();
        showAsDepthField->setEnabled(false);
    }
}

void PrefsWindow::onShowStageSizeToggled() {
    if (CheckBoxShow->isChecked()) {
        if (floorSizeKnown()) {
            // If this changes the box, onShowAsToggled() runs before the next line and fills the
            // fields itself. The lines below cover the case where the box was already ticked and
            // no signal comes.
            CheckBoxAs->setChecked(true);
            showAsWidthField->setText(plot_.floorSizeWidth);
            showAsDepthField->setText(plot_.floorSizeDepth);
            showSizeUnits();
        }
        // Without a known floor size the box is only offered, not ticked: the user decides whether
        // to give a size.
        CheckBoxAs->setEnabled(true);
    } else {
        // Unticking first lets onShowAsToggled() clear and grey the fields; greying the box alone
        // would leave them filled and editable.
        CheckBoxAs->setChecked(false);
        CheckBoxAs->setEnabled(false);
    }
}

void PrefsWindow::onScaleToStageToggled() {
    // Stored at once rather than on Save, which is why the loading code can rely on the setting
    // matching the box.
    prefs_.scaleToStage = CheckBox_sts->isChecked();
}

// The two size fields open alike, empty and greyed, a floor in use or not: "Show as", when it
// is ticked, fills and offers them both (a depth alone beside an empty width read as a size).
void PrefsWindow::clearShowAsFields() {
    // Runs once, from the constructor. The first showing comes later and fills the fields again if
    // the plot calls for it.
    for (QLineEdit *f : {showAsWidthField, showAsDepthField}) {
        f->setEnabled(false);
        f->clear();
    }
}
