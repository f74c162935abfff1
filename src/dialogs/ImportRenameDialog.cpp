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
const QString kInImportsText = QStringLiteral(
    "You are saving an import whose name matches one already in the 'Imports' menu. Please give the new file a "
    "different name.");
QPointer<inamewindow> g_window;
} // namespace

inamewindow &inamewindow::instance() {
    return DialogParts::shownSheet(g_window, [] { return new inamewindow(DialogParts::stageParent()); });
}

inamewindow *inamewindow::existing() { return g_window.data(); }

inamewindow::inamewindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("inamewindow"));
    setWindowTitle(QStringLiteral("Imports"));
    resize(451, 158);
    setMinimumSize(64, 64);
    Canvas1 = new CanvasControl(this, QStringLiteral("Canvas1"));
    Canvas1->setGeometry(20, 14, 113, 113);
    Canvas1->Paint = [this](QPainter &g) { Canvas1_Paint(g); };
    StaticText1 = label(this, "StaticText1", kInImportsText, 145, 12, 286, 55);
    StaticText1->setWordWrap(true);
    StaticText1->setAlignment(Qt::AlignCenter);
    TextField1 = field(this, "TextField1", 150, 72, 281, 22);
    TextField1->setAccessibleName(QStringLiteral("New import name"));
    PushButton2 = button(this, "PushButton2", QStringLiteral("Cancel Import"), 220, 112, 108, 20);
    PushButton1 = button(this, "PushButton1", QStringLiteral("Save"), 351, 112, 80, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &inamewindow::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &inamewindow::PushButton2_Action);
}

// A name already in the Imports menu is the usual reason; a name the library keeps for itself,
// an empty one (a file named only ".png") or one too long is told as it is.
void inamewindow::explain(const QString &refused) {
    StaticText1->setText(refused == LibraryNames::inImportsRefusal() ? kInImportsText : refused);
}

QRect inamewindow::previewRect(int w, int h, int cw, int ch) {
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

void inamewindow::Canvas1_Paint(QPainter &g) {
    if (importpic.isNull())
        return;
    const QRect r = previewRect(importpic.width(), importpic.height(), Canvas1->width(), Canvas1->height());
    Picture preview(r.width(), r.height());
    {
        QPainter p(&preview.edit());
        p.drawImage(QRect(0, 0, r.width(), r.height()), importpic.image());
    }
    preview.setTransparent(1);
    preview.drawOn(g, r.x(), r.y());
}

void inamewindow::PushButton1_Action() {
    MenuItem *menu = LibraryMenus::menu(LibraryMenus::Entry::Import);
    if (!menu)
        return;
    const QString name = TextField1->text();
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
void inamewindow::PushButton2_Action() { reject(); }

void inamewindow::closeEvent(QCloseEvent *e) {
    importpic = Picture();
    QDialog::closeEvent(e);
}
