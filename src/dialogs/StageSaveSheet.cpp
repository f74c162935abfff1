/*
 * Asks for a name and stores the stage's current floor in the library under it. Save goes through
 * three gates in turn: a name must be given, the name rules must accept it, and the store itself
 * must succeed. Failing one shows a message and leaves the sheet open with the typed name, so
 * accept is reached only once the floor is stored.
 */
#include "dialogs/StageSaveSheet.h"

#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/IconBox.h"
#include "library/LibraryNames.h"
#include "library/SaveInLibrary.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// Becomes null when the closed sheet is deleted, so existing() returns null from then on.
QPointer<StageSaveSheet> g_window;
}

StageSaveSheet &StageSaveSheet::instance() {
    return DialogParts::single(g_window, [] { return new StageSaveSheet(DialogParts::stageParent()); });
}

StageSaveSheet *StageSaveSheet::existing() {
    return g_window.data();
}

StageSaveSheet::StageSaveSheet(QWidget *parent) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StageSaveSheet"));
    setWindowTitle(QStringLiteral("Save Stage"));
    setFixedSize(370, 128);
    promptLabel = label(this, "promptLabel", QStringLiteral("Save this Stage as. . ."), 98, 22, 147, 20);
    nameField = field(this, "nameField", 104, 49, 247, 27);
    nameField->setAccessibleName(QStringLiteral("Stage name"));
    iconBox = new IconBox(this, 20, 22);
    acceptButton = button(this, "acceptButton", QStringLiteral("Save"), 271, 88, 80, 20);
    // Return pressed in the name field triggers Save, and so passes the same checks as a click.
    acceptButton->setDefault(true);
    rejectButton = button(this, "rejectButton", QStringLiteral("Don't Save"), 163, 88, 90, 20);
    nameField->setFocus();
    connect(acceptButton, &QPushButton::clicked, this, &StageSaveSheet::onSaveClicked);
    connect(rejectButton, &QPushButton::clicked, this, &StageSaveSheet::onDontSaveClicked);
}

void StageSaveSheet::ShowWithin() {
    DialogParts::showWithin(this);
}

void StageSaveSheet::onSaveClicked() {
    const QString name = nameField->text();
    if (name.isEmpty()) {
        Dialogs::message(this, QStringLiteral("Please enter a name for the stage."));
        return;
    }
    // A name that another library entry or a setting already uses would overwrite its stream.
    // The store tells names apart without regard to case, so "club" would replace "Club".
    const QString refused = LibraryNames::refusal(name, LibraryNames::Kind::Stage);
    // An empty result means the name may be used; otherwise it is the text to show.
    if (!refused.isEmpty()) {
        Dialogs::message(this, refused);
        return;
    }
    StageView &stage = StageView::instance();
    // Storing can still fail after the name was accepted, so the result is tested and the message
    // is worked out anew from the name.
    if (!SaveInLibrary::floor(stage.plot, stage.document.history, name, &CanvasWindow::of(stage).widget())) {
        Dialogs::message(this, LibraryNames::refusalOnceTaken(name, LibraryNames::Kind::Stage));
        return;
    }
    accept();
}

void StageSaveSheet::onDontSaveClicked() {
    reject();
}
