#include "dialogs/StageAlignSheet.h"

#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FloorCommands.h"
#include "dialogs/StageSizeSheet.h"
#include "plot/EditHistory.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
QPointer<StageAlignSheet> g_window;
}

StageAlignSheet &StageAlignSheet::instance() {
    return DialogParts::single(g_window, [] { return new StageAlignSheet(DialogParts::stageParent()); });
}

StageAlignSheet *StageAlignSheet::existing() {
    return g_window.data();
}

// Only the close button is asked for: with none named, X11 window managers offer every button.
StageAlignSheet::StageAlignSheet(QWidget *parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StageAlignSheet"));
    setWindowTitle(QStringLiteral("Align Stage"));
    setFixedSize(302, 110);
    promptLabel = label(this, "promptLabel", QStringLiteral("Align Stage:"), 36, 30, 72, 20);
    alignGroup = new QGroupBox(this);
    alignGroup->setObjectName(QStringLiteral("alignGroup"));
    alignGroup->setGeometry(20, 21, 262, 37);
    alignGroup->lower();
    buttontop = radio(this, "buttontop", QStringLiteral("Top Center"), 114, 30, 93, 20);
    buttonmiddle = radio(this, "buttonmiddle", QStringLiteral("Middle"), 211, 30, 68, 20);
    buttontop->setChecked(true);
    acceptButton = button(this, "acceptButton", QStringLiteral("OK"), 202, 70, 80, 20);
    acceptButton->setDefault(true);
    setTabOrder(buttontop, buttonmiddle);
    setTabOrder(buttonmiddle, acceptButton);
    // The choice follows the button that comes on, however it is chosen.
    connect(buttontop, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onAlignTopChosen();
    });
    connect(buttonmiddle, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            onAlignMiddleChosen();
    });
    connect(acceptButton, &QPushButton::clicked, this, &StageAlignSheet::onOkClicked);
}

void StageAlignSheet::ShowWithin() {
    // The radio buttons set the alignment as they are chosen; a cancel puts this back.
    if (const StageView *w = StageView::existing())
        topsideBefore_ = w->plot.floorAtTop;
    DialogParts::showWithin(this);
}

void StageAlignSheet::reject() {
    // A saved floor that is being got is in place already, window size and all; the chooser
    // only says where it sits. Closing it goes on as OK does, with the alignment shown, rather
    // than leave a floor in use that the stage does not show.
    if (get) {
        onOkClicked();
        return;
    }
    created = false;
    snums.clear();
    if (StageView *w = StageView::existing()) {
        w->plot.floorAtTop = topsideBefore_;
        w->document.history.noteEdit();
    }
    QDialog::reject();
}

void StageAlignSheet::onAlignTopChosen() {
    StageView &w = StageView::instance();
    w.plot.floorAtTop = true;
    w.document.history.noteEdit();
}

void StageAlignSheet::onAlignMiddleChosen() {
    StageView &w = StageView::instance();
    w.plot.floorAtTop = false;
    w.document.history.noteEdit();
}

void StageAlignSheet::onOkClicked() {
    StageView &w = StageView::instance();
    w.plot.floorAtTop = buttontop->isChecked();
    w.document.history.noteEdit();
    if (get) {
        get = false;
        FloorCommands::useGotFloor();
    } else if (created) {
        created = false;
        StageSizeSheet::instance().ShowWithin();
    } else {
        FloorCommands::importFloor(snums.toInt());
    }
    accept();
}
