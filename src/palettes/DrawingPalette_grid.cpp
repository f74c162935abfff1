// The drawing palette's grid controls: Show Grid, Print Grid and the three step buttons, whose
// captions and unit labels follow the units (1, 2, 3 feet; 50 cm, 1 m, 1.5 m).
#include "palettes/DrawingPalette.h"

#include <QSignalBlocker>

#include "app/ProgramPrefs.h"
#include "app/StageView.h"
#include "platform/CanvasControl.h"
#include "platform/Controls.h"
#include "plot/EditHistory.h"
#include "plot/StageArea.h"
#include "plot/StageItem.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using Controls::make;
using Controls::onToggled;

namespace {
struct StepTexts {
    const char *label[3];
    const char *caption[3];
};
constexpr StepTexts kMetric{{"cm.", "m.", "m."}, {"50", "1", "1.5"}};
constexpr StepTexts kFeet{{"ft.", "ft.", "ft."}, {"1", "2", "3"}};
} // namespace

void DrawingPalette::makeGridControls() {
    printGridBox = make<QCheckBox>(toolsPanel, "printGridBox", 63, 216, 90, 20);
    printGridBox->setText(QStringLiteral("Print Grid"));
    printGridBox->setEnabled(false);
    onToggled(printGridBox, [this](bool) { onPrintGridToggled(); });

    gridGroup = make<QGroupBox>(toolsPanel, "gridGroup", 60, 185, 96, 132);
    // Print Grid sits inside the grid box's frame without belonging to it: made before the box,
    // it would lie under it, and the box would take every click meant for it.
    printGridBox->raise();
    showGridBox = make<QCheckBox>(gridGroup, "showGridBox", 63, 195, 91, 15);
    showGridBox->setText(QStringLiteral("Show Grid"));
    onToggled(showGridBox, [this](bool) { onShowGridToggled(); });

    struct Step {
        QRadioButton *DrawingPalette::*button;
        QLabel *DrawingPalette::*label;
        const char *buttonName;
        const char *labelName;
        int buttonTop, labelTop;
    };
    static const Step kSteps[] = {
        {&DrawingPalette::buttongrid1, &DrawingPalette::gridlabel1, "buttongrid1", "gridlabel1", 242, 241},
        {&DrawingPalette::buttongrid2, &DrawingPalette::gridlabel2, "buttongrid2", "gridlabel2", 263, 263},
        {&DrawingPalette::buttongrid3, &DrawingPalette::gridlabel3, "buttongrid3", "gridlabel3", 286, 287},
    };
    stepGroup_ = new QButtonGroup(this);
    int n = 1;
    for (const Step &s : kSteps) {
        auto *b = make<QRadioButton>(gridGroup, s.buttonName, 111, s.buttonTop, 40, 20);
        onToggled(b, [this, n](bool on) {
            if (on)
                onGridSpacingChosen(n);
        });
        stepGroup_->addButton(b);
        this->*s.button = b;
        auto *l = make<QLabel>(gridGroup, s.labelName, 66, s.labelTop, 30, 20);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setTextInteractionFlags(Qt::NoTextInteraction);
        this->*s.label = l;
        ++n;
    }
    // Selected at creation; its action waits for the palette (m is still 0 then anyway).
    buttongrid1->blockSignals(true);
    buttongrid1->setChecked(true);
    buttongrid1->blockSignals(false);
}

void DrawingPalette::setUnitTexts() {
    const StepTexts &t = prefs_.metric ? kMetric : kFeet;
    QLabel *labels[] = {gridlabel1, gridlabel2, gridlabel3};
    QRadioButton *buttons[] = {buttongrid1, buttongrid2, buttongrid3};
    for (int i = 0; i < 3; ++i) {
        labels[i]->setText(QLatin1String(t.label[i]));
        buttons[i]->setText(QLatin1String(t.caption[i]));
    }
}

void DrawingPalette::showStageStep(bool quietly) {
    StageView *stage = StageView::existing();
    if (!stage || !stage->plot.gridShown)
        return;
    // The button of the stage's step in the units in force; none when the grid was laid out in
    // the other units (a 1 ft grid is no step of 50 cm, 1 m or 1.5 m), until the user picks one.
    const double step = stage->plot.gridStep, unit = StageArea::gridUnit(prefs_.metric);
    QRadioButton *shown = step == unit       ? buttongrid1
                          : step == 2 * unit ? buttongrid2
                          : step == 3 * unit ? buttongrid3
                                             : nullptr;
    const QSignalBlocker quiet1(quietly ? buttongrid1 : nullptr), quiet2(quietly ? buttongrid2 : nullptr),
        quiet3(quietly ? buttongrid3 : nullptr);
    selectStep(shown);
}

void DrawingPalette::selectStep(QRadioButton *b) {
    if (b) {
        if (!b->isChecked())
            b->setChecked(true);
        return;
    }
    Controls::untickGroup(*stepGroup_, true);
}

void DrawingPalette::onShowGridToggled() {
    StageView *stage = StageView::existing();
    if (!stage)
        return;
    stage->document.history.noteEdit();
    if (showGridBox->isChecked()) {
        stage->plot.gridShown = true;
        m = StageArea::gridUnit(prefs_.metric);
        if (buttongrid1->isChecked())
            mg = m;
        else if (buttongrid2->isChecked())
            mg = m * 2;
        else if (buttongrid3->isChecked())
            mg = m * 3;
        printGridBox->setEnabled(true);
        if (stage->plot.gridStep == 0)
            stage->plot.gridStep = mg;
        stage->do_grid(toInt32(stage->plot.gridStep));
    } else {
        printGridBox->setChecked(false);
        printGridBox->setEnabled(false);
        stage->plot.gridShown = false;
        // The backdrop may hold the grid for printing; a stage floor stays where it is.
        stage->showBackdrop(stage->plot.floor.isNull() ? Picture() : stage->plot.backdrop);
        stage->repaintDrawing();
        stage->repaintStage();
    }
}

void DrawingPalette::onPrintGridToggled() {
    if (StageView *stage = StageView::existing())
        stage->document.history.edit([&] { stage->plot.gridPrinted = printGridBox->isChecked(); });
}

void DrawingPalette::onGridSpacingChosen(int n) {
    m = StageArea::gridUnit(prefs_.metric); // the units in force now, which may have changed since Show Grid
    mg = m * n;
    drawgrid();
}

void DrawingPalette::drawgrid() {
    StageView *stage = StageView::existing();
    if (!stage)
        return;
    if (!showGridBox->isChecked())
        return;
    stage->document.history.noteEdit();
    stage->plot.gridStep = mg;
    stage->do_grid(toInt32(mg));
    stage->repaintDrawing();
}
