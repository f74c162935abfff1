#include "dialogs/ImportDeleteDialog.h"

#include "library/UserLibrary.h"
#include "dialogs/DialogParts.h"
#include "dialogs/iconbox.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace {
QPointer<askdeletewindow> g_window;
}

askdeletewindow &askdeletewindow::instance() {
    askdeletewindow &w = DialogParts::single(g_window, [] { return new askdeletewindow(DialogParts::stageParent()); });
    if (!w.isVisible()) {
        w.setWindowModality(Qt::ApplicationModal);
        w.show();
    }
    return w;
}

askdeletewindow *askdeletewindow::existing() { return g_window.data(); }

askdeletewindow::askdeletewindow(QWidget *parent) : QDialog(parent, Qt::Dialog) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("askdeletewindow"));
    setWindowTitle(QStringLiteral("Delete"));
    setFixedSize(320, 113);
    StaticText1 = label(this, "StaticText1",
                        QStringLiteral("Are you sure you want to delete\r\rThis cannot be undone."), 94, 12, 205, 49);
    StaticText1->setText(QStringLiteral("Are you sure you want to delete\n\nThis cannot be undone."));
    StaticText1->setAlignment(Qt::AlignCenter);
    StaticText2 = label(this, "StaticText2", QString(), 94, 29, 202, 14);
    StaticText2->setAlignment(Qt::AlignCenter);
    PushButton1 = button(this, "PushButton1", QStringLiteral("Delete"), 216, 73, 80, 20);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel"), 120, 73, 80, 20);
    Canvas1 = new iconbox(this, 18, 22);
    // Return presses the button that has the keys: Cancel when the question opens, so a Return
    // typed on without reading it deletes nothing.
    PushButton2->setFocus();
    connect(PushButton1, &QPushButton::clicked, this, &askdeletewindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &askdeletewindow::PushButton2_Action);
}

void askdeletewindow::arm(const QString &name, int index, const QString &kind) {
    // A name wider than its line keeps its start and its end, where names of one kind differ;
    // the whole name is in the tooltip and is what a screen reader reads.
    const QString whole = name + QStringLiteral("?");
    const QFontMetrics metrics(StaticText2->font());
    StaticText2->setText(metrics.horizontalAdvance(whole) <= StaticText2->width()
                             ? whole
                             : metrics.elidedText(name, Qt::ElideMiddle,
                                                  StaticText2->width() - metrics.horizontalAdvance(QStringLiteral("?"))) +
                                   QStringLiteral("?"));
    StaticText2->setToolTip(StaticText2->text() == whole ? QString() : whole);
    StaticText2->setAccessibleName(whole);
    itext = name;
    i_index = index;
    source = kind;
}

void askdeletewindow::PushButton1_Action() {
    Library::deleteEntry(itext, source);
    accept();
}

void askdeletewindow::PushButton2_Action() { reject(); }
