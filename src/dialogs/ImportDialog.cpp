/*
 * Puts the save question for a picture just imported and turns the answer into the flag passed to
 * ImportCommands::arm. The window deletes itself on closing, which clears the QPointer that
 * existing() reads.
 */
#include "dialogs/ImportDialog.h"

#include "dialogs/DialogParts.h"
#include "dialogs/IconBox.h"
#include "dialogs/ImportCommands.h"

#include <QLabel>
#include <QPushButton>

namespace {
QPointer<ImportDialog> g_window;
}

ImportDialog &ImportDialog::instance() {
    return DialogParts::shownSheet(g_window, [] { return new ImportDialog(DialogParts::stageParent()); });
}

ImportDialog *ImportDialog::existing() {
    return g_window.data();
}

ImportDialog::ImportDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ImportDialog"));
    setWindowTitle(QStringLiteral("Import"));
    resize(340, 98);
    setMinimumSize(64, 64);
    iconBox = new IconBox(this, 23, 14);
    messageLabel =
        label(this, "messageLabel", QStringLiteral("Save imported graphic to Imports?"), 99, 22, 221, 21);
    messageLabel->setWordWrap(true);
    rejectButton = button(this, "rejectButton", QStringLiteral("Don't Save"), 126, 58, 95, 20);
    acceptButton = button(this, "acceptButton", QStringLiteral("Save"), 240, 58, 80, 20);
    acceptButton->setDefault(true);
    connect(acceptButton, &QPushButton::clicked, this, &ImportDialog::onSaveClicked);
    connect(rejectButton, &QPushButton::clicked, this, &ImportDialog::onDontSaveClicked);
}

// When the name is refused, arm(true) leaves the import waiting on the rename dialog, and this one
// closes all the same.
void ImportDialog::onSaveClicked() {
    ImportCommands::arm(true);
    accept();
}

// Declining still arms the picture, hence accept(). Escape or the close box runs neither handler,
// so this dialog then arms nothing.
void ImportDialog::onDontSaveClicked() {
    ImportCommands::arm(false);
    accept();
}
