#include "dialogs/ImportDeleteDialog.h"

#include "dialogs/DialogParts.h"
#include "dialogs/IconBox.h"
#include "library/UserLibrary.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
QPointer<ImportDeleteDialog> g_window;
}

ImportDeleteDialog &ImportDeleteDialog::instance() {
    ImportDeleteDialog &w =
        DialogParts::single(g_window, [] { return new ImportDeleteDialog(DialogParts::stageParent()); });
    if (!w.isVisible()) {
        w.setWindowModality(Qt::ApplicationModal);
        w.show();
    }
    return w;
}

ImportDeleteDialog *ImportDeleteDialog::existing() {
    return g_window.data();
}

ImportDeleteDialog::ImportDeleteDialog(QWidget *parent) : QDialog(parent, Qt::Dialog) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("ImportDeleteDialog"));
    setWindowTitle(QStringLiteral("Delete"));
    setFixedSize(320, 113);
    questionLabel =
        label(this, "questionLabel",
              QStringLiteral("Are you sure you want to delete\r\rThis cannot be undone."), 94, 12, 205, 49);
    questionLabel->setText(QStringLiteral("Are you sure you want to delete\n\nThis cannot be undone."));
    questionLabel->setAlignment(Qt::AlignCenter);
    nameLabel = label(this, "nameLabel", QString(), 94, 29, 202, 14);
    nameLabel->setAlignment(Qt::AlignCenter);
    acceptButton = button(this, "acceptButton", QStringLiteral("Delete"), 216, 73, 80, 20);
    rejectButton = button(this, "rejectButton", QStringLiteral("Cancel"), 120, 73, 80, 20);
    iconBox = new IconBox(this, 18, 22);
    // Return presses the button that has the keys: Cancel when the question opens, so a Return
    // typed on without reading it deletes nothing.
    rejectButton->setFocus();
    connect(acceptButton, &QPushButton::clicked, this, &ImportDeleteDialog::onDeleteClicked);
    connect(rejectButton, &QPushButton::clicked, this, &ImportDeleteDialog::onCancelClicked);
}

void ImportDeleteDialog::arm(const QString &name, int index, const QString &kind) {
    // A name wider than its line keeps its start and its end, where names of one kind differ;
    // the whole name is in the tooltip and is what a screen reader reads.
    const QString whole = name + QStringLiteral("?");
    const QFontMetrics metrics(nameLabel->font());
    nameLabel->setText(
        metrics.horizontalAdvance(whole) <= nameLabel->width()
            ? whole
            : metrics.elidedText(name, Qt::ElideMiddle,
                                 nameLabel->width() - metrics.horizontalAdvance(QStringLiteral("?"))) +
                  QStringLiteral("?"));
    nameLabel->setToolTip(nameLabel->text() == whole ? QString() : whole);
    nameLabel->setAccessibleName(whole);
    itext = name;
    i_index = index;
    source = kind;
}

void ImportDeleteDialog::onDeleteClicked() {
    Library::deleteEntry(itext, source);
    accept();
}

void ImportDeleteDialog::onCancelClicked() {
    reject();
}
