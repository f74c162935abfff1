#include "dialogs/ImportRenameDialog.h"

#include "dialogs/DialogParts.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "platform/CanvasControl.h"
#include "platform/Dialogs.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
const QString kInImportsText = QStringLiteral("You are saving an import whose name matches one already in "
                                              "the 'Imports' menu. Please give the new file a "
                                              "different name.");
QPointer<ImportRenameDialog> g_window;
} // namespace

ImportRenameDialog &ImportRenameDialog::instance() {
    return DialogParts::shownSheet(g_window,
                                   [] { return new ImportRenameDialog(DialogParts::stageParent()); });
}

ImportRenameDialog *ImportRenameDialog::existing() {
    return g_window.data();
}

ImportRenameDialog::ImportRenameDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ImportRenameDialog"));
    setWindowTitle(QStringLiteral("Imports"));
    resize(451, 158);
    setMinimumSize(64, 64);
    previewCanvas = new CanvasControl(this, QStringLiteral("previewCanvas"));
    previewCanvas->setGeometry(20, 14, 113, 113);
    previewCanvas->Paint = [this](QPainter &g) { paintPreview(g); };
    messageLabel = label(this, "messageLabel", kInImportsText, 145, 12, 286, 55);
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignCenter);
    nameField = field(this, "nameField", 150, 72, 281, 22);
    nameField->setAccessibleName(QStringLiteral("New import name"));
    rejectButton = button(this, "rejectButton", QStringLiteral("Cancel Import"), 220, 112, 108, 20);
    acceptButton = button(this, "acceptButton", QStringLiteral("Save"), 351, 112, 80, 20);
    acceptButton->setDefault(true);
    connect(acceptButton, &QPushButton::clicked, this, &ImportRenameDialog::onSaveClicked);
    connect(rejectButton, &QPushButton::clicked, this, &ImportRenameDialog::onCancelImportClicked);
}

// A name already in the Imports menu is the usual reason; a name the library keeps for itself,
// an empty one (a file named only ".png") or one too long is told as it is.
void ImportRenameDialog::explain(const QString &refused) {
    messageLabel->setText(refused == LibraryNames::inImportsRefusal() ? kInImportsText : refused);
}

QRect ImportRenameDialog::previewRect(int w, int h, int cw, int ch) {
    int pw = w, ph = h;
    if (w > cw || h > ch) {
        if (h < w) {
            pw = cw;
            ph = int(double(cw) * h / w);
        } else if (w < h) {
            pw = int(double(cw) * w / h);
            ph = ch;
        } else {
            pw = cw;
            ph = ch;
        }
    }
    return QRect(int(cw / 2.0 - pw / 2.0), int(ch / 2.0 - ph / 2.0), pw, ph);
}

void ImportRenameDialog::paintPreview(QPainter &g) {
    if (importpic.isNull())
        return;
    const QRect r =
        previewRect(importpic.width(), importpic.height(), previewCanvas->width(), previewCanvas->height());
    Picture preview(r.width(), r.height());
    {
        QPainter p(&preview.edit());
        p.drawImage(QRect(0, 0, r.width(), r.height()), importpic.image());
    }
    preview.setTransparent(1);
    preview.drawOn(g, r.x(), r.y());
}

void ImportRenameDialog::onSaveClicked() {
    MenuItem *menu = LibraryMenus::menu(LibraryMenus::Entry::Import);
    if (!menu)
        return;
    const QString name = nameField->text();
    // The picture is kept in a stream of this name: it must not be another entry's or a setting's.
    const QString refused = LibraryNames::refusal(name, LibraryNames::Kind::Import);
    if (!refused.isEmpty()) {
        Dialogs::message(this, refused);
        caught = true;
    }
    if (caught) {
        caught = false;
        return;
    }
    // Whoever asked for the name takes it from here once the dialog is accepted.
    accept();
}

// The import was never armed (only OK arms it), so whatever is armed stays armed.
void ImportRenameDialog::onCancelImportClicked() {
    reject();
}

void ImportRenameDialog::closeEvent(QCloseEvent *e) {
    importpic = Picture();
    QDialog::closeEvent(e);
}
