#include "dialogs/ImportDialog.h"

#include "dialogs/DialogParts.h"
#include "dialogs/ImportCommands.h"
#include "dialogs/iconbox.h"

#include <QLabel>
#include <QPushButton>

namespace {
QPointer<importwin> g_window;
}

importwin &importwin::instance() {
    return DialogParts::shownSheet(g_window, [] { return new importwin(DialogParts::stageParent()); });
}

importwin *importwin::existing() { return g_window.data(); }

importwin::importwin(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("importwin"));
    setWindowTitle(QStringLiteral("Import"));
    resize(340, 98);
    setMinimumSize(64, 64);
    Canvas1 = new iconbox(this, 23, 14);
    StaticText1 = label(this, "StaticText1", QStringLiteral("Save imported graphic to Imports?"), 99, 22, 221, 21);
    StaticText1->setWordWrap(true);
    PushButton2 = button(this, "PushButton2", QStringLiteral("Don't Save"), 126, 58, 95, 20);
    PushButton1 = button(this, "PushButton1", QStringLiteral("Save"), 240, 58, 80, 20);
    PushButton1->setDefault(true);
    connect(PushButton1, &QPushButton::clicked, this, &importwin::PushButton1_Action);
    connect(PushButton2, &QPushButton::clicked, this, &importwin::PushButton2_Action);
}

void importwin::PushButton1_Action() {
    ImportCommands::arm(true);
    accept();
}

void importwin::PushButton2_Action() {
    ImportCommands::arm(false);
    accept();
}
