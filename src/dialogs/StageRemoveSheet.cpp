#include "dialogs/StageRemoveSheet.h"

#include "app/Globals.h"
#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FloorCommands.h"
#include "library/UserLibrary.h"

#include <QLabel>
#include <QPushButton>

namespace {
QPointer<Xthestage> g_window;
} // namespace

Xthestage &Xthestage::instance() {
    return DialogParts::single(g_window, [] { return new Xthestage(DialogParts::stageParent()); });
}

Xthestage *Xthestage::existing() { return g_window.data(); }

Xthestage::Xthestage(QWidget *parent) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("Xthestage"));
    setWindowTitle(QStringLiteral("Remove Stage"));
    setFixedSize(369, 106);
    Label1 = label(this, "Label1",
                   QStringLiteral("Would you like to remove this stage from the menu or from your stage plot?"), 20, 14,
                   329, 39);
    Label1->setWordWrap(true);
    buttoncancel = button(this, "buttoncancel", QStringLiteral("Cancel"), 23, 65, 80, 20);
    buttonboth = button(this, "buttonboth", QStringLiteral("Both"), 115, 65, 70, 20);
    buttonmenu = button(this, "buttonmenu", QStringLiteral("Menu"), 197, 65, 70, 20);
    buttonplot = button(this, "buttonplot", QStringLiteral("Plot"), 279, 65, 70, 20);
    setTabOrder(buttonboth, buttonplot);
    setTabOrder(buttonplot, buttonmenu);
    setTabOrder(buttonmenu, buttoncancel);
    connect(buttonboth, &QPushButton::clicked, this, &Xthestage::buttonboth_Action);
    connect(buttonplot, &QPushButton::clicked, this, &Xthestage::buttonplot_Action);
    connect(buttonmenu, &QPushButton::clicked, this, &Xthestage::buttonmenu_Action);
    connect(buttoncancel, &QPushButton::clicked, this, &Xthestage::buttoncancel_Action);
}

void Xthestage::setUp(const QString &name, bool onCanvas) {
    buttonmenu->setText(onCanvas ? QStringLiteral("Menu") : QStringLiteral("Yes"));
    buttonmenu->move(onCanvas ? 197 : buttonplot->x(), buttonmenu->y());
    buttonplot->setVisible(onCanvas);
    buttonboth->setVisible(onCanvas);
    buttoncancel->move(onCanvas ? 23 : 187, buttoncancel->y());
    Label1->setText(QStringLiteral("Would you like to remove \"") + name + QStringLiteral("\" from the menu") +
                    (onCanvas ? QStringLiteral(" or from your stage plot") : QString()) + QStringLiteral("?"));
    thistage = name;
}

void Xthestage::ShowModalWithin() { DialogParts::showWithin(this); }

void Xthestage::buttonboth_Action() {
    Library::removeStage(thistage);
    FloorCommands::takeFloorOff();
    accept();
}

void Xthestage::buttonplot_Action() {
    FloorCommands::takeFloorOff();
    accept();
}

void Xthestage::buttonmenu_Action() {
    Library::removeStage(thistage);
    accept();
}

void Xthestage::buttoncancel_Action() { reject(); }
