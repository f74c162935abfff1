#include "dialogs/StageSaveSheet.h"

#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/iconbox.h"
#include "library/LibraryNames.h"
#include "library/SaveInLibrary.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
QPointer<savestage> g_window;
}

savestage &savestage::instance() {
    return DialogParts::single(g_window, [] { return new savestage(DialogParts::stageParent()); });
}

savestage *savestage::existing() { return g_window.data(); }

savestage::savestage(QWidget *parent) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("savestage"));
    setWindowTitle(QStringLiteral("Save Stage"));
    setFixedSize(370, 128);
    Label1 = label(this, "Label1", QStringLiteral("Save this Stage as. . ."), 98, 22, 147, 20);
    TextField1 = field(this, "TextField1", 104, 49, 247, 27);
    TextField1->setAccessibleName(QStringLiteral("Stage name"));
    Canvas1 = new iconbox(this, 20, 22);
    PushButton1 = button(this, "PushButton1", QStringLiteral("Save"), 271, 88, 80, 20);
    PushButton1->setDefault(true);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Don't Save"), 163, 88, 90, 20);
    TextField1->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &savestage::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &savestage::PushButton2_Action);
}

void savestage::ShowWithin() { DialogParts::showWithin(this); }

void savestage::PushButton1_Action() {
    const QString name = TextField1->text();
    if (name.isEmpty()) {
        Dialogs::message(this, QStringLiteral("Please enter a name for the stage."));
        return;
    }
    // A name that another library entry or a setting already uses would overwrite its stream.
    // The store tells names apart without regard to case, so "club" would replace "Club".
    const QString refused = LibraryNames::refusal(name, LibraryNames::Kind::Stage);
    if (!refused.isEmpty()) {
        Dialogs::message(this, refused);
        return;
    }
    StageView &stage = StageView::instance();
    SaveInLibrary::floor(stage.plot, name, &stage.widget());
    accept();
}

void savestage::PushButton2_Action() { reject(); }
