#include "dialogs/StageImportSheet.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/PrefsWindow.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/iconbox.h"
#include "platform/Dialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPointer<stagespecs> g_window;
}

stagespecs &stagespecs::instance() {
    return DialogParts::single(g_window, [] { return new stagespecs(DialogParts::stageParent()); });
}

stagespecs *stagespecs::existing() { return g_window.data(); }

stagespecs::stagespecs(QWidget *parent) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("stagespecs"));
    setWindowTitle(QStringLiteral("Import Stage"));
    setFixedSize(284, 155);
    Label1 = label(this, "Label1", QStringLiteral("Please import a 72dpi image."), 42, 15, 185, 20);
    Label1->setAlignment(Qt::AlignCenter);
    Label2 = label(this, "Label2", QStringLiteral("Desired Stage Width:"), 36, 39, 126, 20);
    TextField1 = field(this, "TextField1", 168, 38, 37, 22, 2);
    TextField1->setAccessibleName(QStringLiteral("Desired Stage Width"));
    TextField1->setAlignment(Qt::AlignCenter);
    Label3 = label(this, "Label3", G.metric ? QStringLiteral("m.") : QStringLiteral("ft."), 215, 39, 14, 20);
    Canvas1 = new iconbox(this, 19, 69, 65, 65);
    Label4 = label(this, "Label4", QStringLiteral("Instruments will be scaled to stage."), 102, 64, 170, 39);
    Label4->setWordWrap(true);
    CheckBox1 = checkBox(this, "CheckBox1", QStringLiteral("Don't Scale"), 171, 82, 90, 20);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel"), 94, 114, 80, 20);
    PushButton1 = button(this, "PushButton1", QStringLiteral("OK"), 186, 115, 80, 20);
    PushButton1->setDefault(true);
    // The choice follows the box however it changes (mouse, keyboard, accessibility client).
    connect(CheckBox1, &QCheckBox::toggled, this, &stagespecs::CheckBox1_Action);
    connect(PushButton1, &QPushButton::clicked, this, &stagespecs::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &stagespecs::PushButton2_Action);
}

void stagespecs::ShowWithin() { DialogParts::showWithin(this); }

namespace {
// The plot the sheet imports a floor into: the stage window's, which opens it.
Plot &floorPlot() { return StageView::instance().plot; }
} // namespace

void stagespecs::CheckBox1_Action() { floorPlot().floorKeepsItemSizes = CheckBox1->isChecked(); }

void stagespecs::PushButton2_Action() { reject(); }

void stagespecs::PushButton1_Action() {
    if (TextField1->text().isEmpty()) {
        Dialogs::message(this, QStringLiteral("Please enter the desired width."));
        return;
    }
    // The items are scaled to this plot's floor; the stored preference stays as the user set it
    // in Preferences (the plot's close puts the setting back to it).
    if (!floorPlot().floorKeepsItemSizes && !G.scale_to_stage)
        prefswindow::instance().setScaleToStage(true);
    if (prefswindow *p = prefswindow::existing())
        p->hide();
    Linewindow &chooser = Linewindow::instance();
    chooser.snums = TextField1->text();
    accept();
    chooser.ShowWithin();
}
