#include "dialogs/StageAlignSheet.h"

#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FloorCommands.h"
#include "dialogs/StageSizeSheet.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {
QPointer<Linewindow> g_window;
}

Linewindow &Linewindow::instance() {
    return DialogParts::single(g_window, [] { return new Linewindow(DialogParts::stageParent()); });
}

Linewindow *Linewindow::existing() { return g_window.data(); }

// Only the close button is asked for: with none named, X11 window managers offer every button.
Linewindow::Linewindow(QWidget *parent)
    : QDialog(parent, Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Linewindow"));
    setWindowTitle(QStringLiteral("Align Stage"));
    setFixedSize(302, 110);
    Label1 = label(this, "Label1", QStringLiteral("Align Stage:"), 36, 30, 72, 20);
    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(20, 21, 262, 37);
    GroupBox1->lower();
    buttontop = radio(this, "buttontop", QStringLiteral("Top Center"), 114, 30, 93, 20);
    buttonmiddle = radio(this, "buttonmiddle", QStringLiteral("Middle"), 211, 30, 68, 20);
    buttontop->setChecked(true);
    PushButton1 = button(this, "PushButton1", QStringLiteral("OK"), 202, 70, 80, 20);
    PushButton1->setDefault(true);
    setTabOrder(buttontop, buttonmiddle);
    setTabOrder(buttonmiddle, PushButton1);
    // The choice follows the button that comes on, however it is chosen.
    connect(buttontop, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            buttontop_Action();
    });
    connect(buttonmiddle, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            buttonmiddle_Action();
    });
    connect(PushButton1, &QPushButton::clicked, this, &Linewindow::PushButton1_Action);
}

void Linewindow::ShowWithin() {
    // The radio buttons set the alignment as they are chosen; a cancel puts this back.
    if (const StageView *w = StageView::existing())
        topsideBefore_ = w->plot.floorAtTop;
    DialogParts::showWithin(this);
}

void Linewindow::reject() {
    // A saved floor that is being got is in place already, window size and all; the chooser
    // only says where it sits. Closing it goes on as OK does, with the alignment shown, rather
    // than leave a floor in use that the stage does not show.
    if (get) {
        PushButton1_Action();
        return;
    }
    created = false;
    snums.clear();
    if (StageView *w = StageView::existing())
        w->plot.floorAtTop = topsideBefore_;
    QDialog::reject();
}

void Linewindow::buttontop_Action() {
    StageView::instance().plot.floorAtTop = true;
}

void Linewindow::buttonmiddle_Action() {
    StageView::instance().plot.floorAtTop = false;
}

void Linewindow::PushButton1_Action() {
    StageView &w = StageView::instance();
    w.plot.floorAtTop = buttontop->isChecked();
    if (get) {
        get = false;
        FloorCommands::useGotFloor();
    } else if (created) {
        created = false;
        editstage::instance().ShowWithin();
    } else {
        FloorCommands::importFloor(snums.toInt());
    }
    accept();
}
