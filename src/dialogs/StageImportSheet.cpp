/*
 * Asks for a stage width and whether items keep their sizes, then hands over to the alignment
 * chooser, whose OK goes on with the import. The checkbox writes straight to the stage window's
 * plot, and OK reads the choice back from there. Cancel closes the sheet without opening the
 * chooser.
 */
#include "dialogs/StageImportSheet.h"

#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/IconBox.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/StageAlignSheet.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPointer<StageImportSheet> g_window;
}

StageImportSheet &StageImportSheet::instance() {
    return DialogParts::single(
        g_window, [] { return new StageImportSheet(DialogParts::stageParent(), PrefsStore::prefs()); });
}

StageImportSheet *StageImportSheet::existing() {
    return g_window.data();
}

StageImportSheet::StageImportSheet(QWidget *parent, const ProgramPrefs &prefs) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StageImportSheet"));
    setWindowTitle(QStringLiteral("Import Stage"));
    setFixedSize(284, 155);
    promptLabel = label(this, "promptLabel", QStringLiteral("Please import a 72dpi image."), 42, 15, 185, 20);
    promptLabel->setAlignment(Qt::AlignCenter);
    widthLabel = label(this, "widthLabel", QStringLiteral("Desired Stage Width:"), 36, 39, 126, 20);
    widthField = field(this, "widthField", 168, 38, 37, 22, 2);
    widthField->setAccessibleName(QStringLiteral("Desired Stage Width"));
    widthField->setAlignment(Qt::AlignCenter);
    // The unit is picked once, at construction; a later change of the metric preference does not
    // alter this label.
    unitLabel = label(this, "unitLabel", prefs.metric ? QStringLiteral("m.") : QStringLiteral("ft."), 215, 39,
                      14, 20);
    iconBox = new IconBox(this, 19, 69, 65, 65);
    scaleNoteLabel = label(this, "scaleNoteLabel", QStringLiteral("Instruments will be scaled to stage."),
                           102, 64, 170, 39);
    scaleNoteLabel->setWordWrap(true);
    dontScaleBox = checkBox(this, "dontScaleBox", QStringLiteral("Don't Scale"), 171, 82, 90, 20);
    rejectButton = button(this, "rejectButton", QStringLiteral("Cancel"), 94, 114, 80, 20);
    acceptButton = button(this, "acceptButton", QStringLiteral("OK"), 186, 115, 80, 20);
    acceptButton->setDefault(true);
    // The choice follows the box however it changes (mouse, keyboard, accessibility client).
    connect(dontScaleBox, &QCheckBox::toggled, this, &StageImportSheet::onDontScaleToggled);
    connect(acceptButton, &QPushButton::clicked, this, &StageImportSheet::onOkClicked);
    connect(rejectButton, &QPushButton::clicked, this, &StageImportSheet::onCancelClicked);
}

void StageImportSheet::ShowWithin() {
    DialogParts::showWithin(this);
}

namespace {
// The plot the sheet imports a floor into: the stage window's, which opens it.
Plot &floorPlot() {
    return StageView::instance().plot;
}
} // namespace

void StageImportSheet::onDontScaleToggled() {
    // Takes effect at once, before OK. A box left alone sends no toggle, so the plot then keeps
    // the value it already had.
    floorPlot().floorKeepsItemSizes = dontScaleBox->isChecked();
}

void StageImportSheet::onCancelClicked() {
    reject();
}

void StageImportSheet::onOkClicked() {
    // Only an empty field is refused, and the sheet stays open for another try.
    if (widthField->text().isEmpty()) {
        Dialogs::message(this, QStringLiteral("Please enter the desired width."));
        return;
    }
    // The items are scaled to this plot's floor; the stored preference stays as the user set it
    // in Preferences (the plot's close puts the setting back to it).
    StageView &stage = StageView::instance();
    // Acts only when the plot is to scale its items while the setting is still off.
    if (!stage.plot.floorKeepsItemSizes && !stage.prefs.scaleToStage)
        PrefsWindow::instance(stage.document, stage.prefs).setScaleToStage(true);
    if (PrefsWindow *p = PrefsWindow::existing())
        p->hide();
    StageAlignSheet &chooser = StageAlignSheet::instance();
    // The chooser turns this text into a number with toInt when it imports: "40" becomes 40, and
    // text that is not a whole number becomes 0. It is copied before accept(), because closing
    // leads to the deletion of this sheet and its field.
    chooser.snums = widthField->text();
    accept();
    chooser.ShowWithin();
}
