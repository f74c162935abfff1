#include "dialogs/StageSizeSheet.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FloorCommands.h"
#include "dialogs/StageSaveSheet.h"
#include "document/PlotPixels.h"
#include "library/StageFloors.h"
#include "platform/Dialogs.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>

namespace {
QPointer<editstage> g_window;
}

editstage &editstage::instance() {
    return DialogParts::single(g_window, [] { return new editstage(DialogParts::stageParent()); });
}

editstage *editstage::existing() { return g_window.data(); }

// Only the close button (Cancel) is asked for: with none named, X11 window managers offer
// minimise and maximise as well.
editstage::editstage(QWidget *parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("editstage"));
    // The title bar shows where the sheet came from (Stage > Create), not the class's name.
    setWindowTitle(QStringLiteral("Create"));
    setFixedSize(329, 91);
    const QString unit = G.metric ? QStringLiteral("m.") : QStringLiteral("ft.");
    LabelWidth = label(this, "LabelWidth", QStringLiteral("Stage Width:"), 20, 14, 75, 20);
    TextField1 = field(this, "TextField1", 105, 13, 35, 22, 3);
    TextField1->setAccessibleName(QStringLiteral("Stage Width"));
    Label1 = label(this, "Label1", unit, 145, 14, 15, 20);
    LabelDepth = label(this, "LabelDepth", QStringLiteral("Stage Depth:"), 166, 14, 77, 20);
    TextField2 = field(this, "TextField2", 253, 13, 35, 22, 2);
    TextField2->setAccessibleName(QStringLiteral("Stage Depth"));
    Label2 = label(this, "Label2", unit, 294, 14, 15, 20);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel"), 137, 48, 80, 20);
    PushButton1 = button(this, "PushButton1", QStringLiteral("OK"), 229, 48, 80, 20);
    PushButton1->setDefault(true);
    fitRow();
    setTabOrder(TextField1, TextField2);
    setTabOrder(TextField2, PushButton1);
    setTabOrder(PushButton1, PushButton2);
    connect(PushButton1, &QPushButton::clicked, this, &editstage::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &editstage::PushButton2_Action);
}

// The captions take the room their text needs in the font in force ("Stage Width:" is wider
// than its design rectangle in most desktop fonts): each control of the row keeps its design
// gap to the one before, the sheet widens to hold the row, and the buttons stay at its right.
void editstage::fitRow() {
    const int oldWidth = width();
    const int rightMargin = oldWidth - (Label2->x() + Label2->width());
    int shift = 0;
    for (QWidget *w : std::initializer_list<QWidget *>{LabelWidth, TextField1, Label1, LabelDepth, TextField2, Label2}) {
        const int designWidth = w->width();
        int wide = designWidth;
        if (auto *l = qobject_cast<QLabel *>(w))
            wide = std::max(wide, l->sizeHint().width());
        w->setGeometry(w->x() + shift, w->y(), wide, w->height());
        shift += wide - designWidth; // the controls after it move on by what it grew
    }
    const int newWidth = std::max(oldWidth, Label2->x() + Label2->width() + rightMargin);
    if (newWidth == oldWidth)
        return;
    setFixedSize(newWidth, height());
    for (QWidget *b : std::initializer_list<QWidget *>{PushButton1, PushButton2})
        b->move(b->x() + newWidth - oldWidth, b->y());
}

void editstage::ShowWithin() { DialogParts::showWithin(this); }

void editstage::showEvent(QShowEvent *e) {
    QDialog::showEvent(e);
    Event_Activate();
}

void editstage::changeEvent(QEvent *e) {
    QDialog::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        Event_Activate();
}

// The remembered width and depth come back each time the sheet becomes active.
void editstage::Event_Activate() {
    const StageView *w = StageView::existing();
    if (!w)
        return;
    if (!w->inserting.floorWidthText.isEmpty())
        TextField1->setText(w->inserting.floorWidthText);
    if (!w->inserting.floorDepthText.isEmpty())
        TextField2->setText(w->inserting.floorDepthText);
}

void editstage::PushButton2_Action() { reject(); }

void editstage::PushButton1_Action() {
    if (TextField1->text().isEmpty() || TextField2->text().isEmpty()) {
        Dialogs::message(this, QStringLiteral("Please enter dimensions for stage width and depth."));
        return;
    }
    // A floor too large to store would be lost with the plot, and building it would take
    // gigabytes: refused here, before anything changes, with the limit named.
    const QString tooLarge = StageFloors::createRefusal(TextField1->text().toDouble(), TextField2->text().toDouble());
    if (!tooLarge.isEmpty()) {
        Dialogs::message(this, tooLarge);
        return;
    }
    StageView &w = StageView::instance();
    // Beyond the plot's pixel budget the plot, once saved, could not be opened again.
    if (!Doc::floorFits(
            w.plot, StageFloors::createdSize(TextField1->text().toDouble(), TextField2->text().toDouble()))) {
        Dialogs::message(this, Doc::overBudgetMessage(QStringLiteral("The stage floor")));
        return;
    }
    w.inserting.floorWidthText = TextField1->text();
    w.plot.floorSizeWidth = TextField1->text();
    w.inserting.floorDepthText = TextField2->text();
    w.plot.floorSizeDepth = TextField2->text();
    w.plot.floorSizeMetric = G.metric;
    savestage::instance().ShowWithin();
    FloorCommands::buildFloor(); // closes this sheet
}
