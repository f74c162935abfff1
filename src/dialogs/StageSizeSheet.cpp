#include "dialogs/StageSizeSheet.h"

#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FloorCommands.h"
#include "dialogs/StageSaveSheet.h"
#include "document/PlotPixels.h"
#include "library/StageFloors.h"
#include "platform/Dialogs.h"
#include "plot/EditHistory.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
QPointer<StageSizeSheet> g_window;
}

StageSizeSheet &StageSizeSheet::instance() {
    return DialogParts::single(
        g_window, [] { return new StageSizeSheet(DialogParts::stageParent(), PrefsStore::prefs()); });
}

StageSizeSheet *StageSizeSheet::existing() {
    return g_window.data();
}

// Only the close button (Cancel) is asked for: with none named, X11 window managers offer
// minimise and maximise as well.
StageSizeSheet::StageSizeSheet(QWidget *parent, const ProgramPrefs &prefs)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      prefs_(prefs) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StageSizeSheet"));
    // The title bar shows where the sheet came from (Stage > Create), not the class's name.
    setWindowTitle(QStringLiteral("Create"));
    setFixedSize(329, 91);
    const QString unit = prefs_.metric ? QStringLiteral("m.") : QStringLiteral("ft.");
    LabelWidth = label(this, "LabelWidth", QStringLiteral("Stage Width:"), 20, 14, 75, 20);
    widthField = field(this, "widthField", 105, 13, 35, 22, 3);
    widthField->setAccessibleName(QStringLiteral("Stage Width"));
    widthUnitLabel = label(this, "widthUnitLabel", unit, 145, 14, 15, 20);
    LabelDepth = label(this, "LabelDepth", QStringLiteral("Stage Depth:"), 166, 14, 77, 20);
    depthField = field(this, "depthField", 253, 13, 35, 22, 2);
    depthField->setAccessibleName(QStringLiteral("Stage Depth"));
    depthUnitLabel = label(this, "depthUnitLabel", unit, 294, 14, 15, 20);
    rejectButton = button(this, "rejectButton", QStringLiteral("Cancel"), 137, 48, 80, 20);
    acceptButton = button(this, "acceptButton", QStringLiteral("OK"), 229, 48, 80, 20);
    acceptButton->setDefault(true);
    fitRow();
    setTabOrder(widthField, depthField);
    setTabOrder(depthField, acceptButton);
    setTabOrder(acceptButton, rejectButton);
    connect(acceptButton, &QPushButton::clicked, this, &StageSizeSheet::onOkClicked);
    connect(rejectButton, &QPushButton::clicked, this, &StageSizeSheet::onCancelClicked);
}

// The captions take the room their text needs in the font in force ("Stage Width:" is wider
// than its design rectangle in most desktop fonts): each control of the row keeps its design
// gap to the one before, the sheet widens to hold the row, and the buttons stay at its right.
void StageSizeSheet::fitRow() {
    const int oldWidth = width();
    const int rightMargin = oldWidth - (depthUnitLabel->x() + depthUnitLabel->width());
    int shift = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{LabelWidth, widthField, widthUnitLabel, LabelDepth,
                                                       depthField, depthUnitLabel}) {
        const int designWidth = w->width();
        int wide = designWidth;
        if (auto *l = qobject_cast<QLabel *>(w))
            wide = std::max(wide, l->sizeHint().width());
        w->setGeometry(w->x() + shift, w->y(), wide, w->height());
        shift += wide - designWidth; // the controls after it move on by what it grew
    }
    const int newWidth = std::max(oldWidth, depthUnitLabel->x() + depthUnitLabel->width() + rightMargin);
    if (newWidth == oldWidth)
        return;
    setFixedSize(newWidth, height());
    for (QWidget *b : std::initializer_list<QWidget *>{acceptButton, rejectButton})
        b->move(b->x() + newWidth - oldWidth, b->y());
}

void StageSizeSheet::ShowWithin() {
    DialogParts::showWithin(this);
}

void StageSizeSheet::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    showRememberedSize();
}

void StageSizeSheet::changeEvent(QEvent *e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        showRememberedSize();
}

// The remembered width and depth come back each time the sheet becomes active.
void StageSizeSheet::showRememberedSize() {
    const StageView *w = StageView::existing();
    if (!w)
        return;
    if (!w->inserting.floorWidthText.isEmpty())
        widthField->setText(w->inserting.floorWidthText);
    if (!w->inserting.floorDepthText.isEmpty())
        depthField->setText(w->inserting.floorDepthText);
}

void StageSizeSheet::onCancelClicked() {
    reject();
}

void StageSizeSheet::onOkClicked() {
    if (widthField->text().isEmpty() || depthField->text().isEmpty()) {
        Dialogs::message(this, QStringLiteral("Please enter dimensions for stage width and depth."));
        return;
    }
    // A floor too large to store would be lost with the plot, and building it would take
    // gigabytes: refused here, before anything changes, with the limit named.
    const QString tooLarge = StageFloors::createRefusal(widthField->text().toDouble(),
                                                        depthField->text().toDouble(), prefs_.metric);
    if (!tooLarge.isEmpty()) {
        Dialogs::message(this, tooLarge);
        return;
    }
    StageView &w = StageView::instance();
    // Beyond the plot's pixel budget the plot, once saved, could not be opened again.
    if (!Doc::floorFits(w.plot, StageFloors::createdSize(widthField->text().toDouble(),
                                                         depthField->text().toDouble(), prefs_.metric))) {
        Dialogs::message(this, Doc::overBudgetMessage(QStringLiteral("The stage floor")));
        return;
    }
    w.document.history.noteEdit();
    w.inserting.floorWidthText = widthField->text();
    w.plot.floorSizeWidth = widthField->text();
    w.inserting.floorDepthText = depthField->text();
    w.plot.floorSizeDepth = depthField->text();
    w.plot.floorSizeMetric = prefs_.metric;
    StageSaveSheet::instance().ShowWithin();
    FloorCommands::buildFloor(); // closes this sheet
}
