/*
 * Asks whether a saved stage should leave the library, the plot or both, and carries out the
 * answer. setUp has to run before the sheet is shown, because it fits the buttons to the case and
 * stores the name that the library removals use. Each removing handler finishes its work and then
 * accepts, while Cancel only rejects.
 */
#include "dialogs/StageRemoveSheet.h"

#include "app/StageView.h"
#include "dialogs/DialogParts.h"
#include "dialogs/FloorCommands.h"
#include "library/UserLibrary.h"

#include <QLabel>
#include <QPushButton>

namespace {
// The sheet deletes itself on close, and this guarded pointer then turns null, so existing() never
// returns a dead sheet.
QPointer<StageRemoveSheet> g_window;
} // namespace

StageRemoveSheet &StageRemoveSheet::instance() {
    return DialogParts::single(g_window, [] { return new StageRemoveSheet(DialogParts::stageParent()); });
}

StageRemoveSheet *StageRemoveSheet::existing() {
    return g_window.data();
}

StageRemoveSheet::StageRemoveSheet(QWidget *parent) : QDialog(parent, Qt::Sheet) {
    using namespace DialogParts;
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("StageRemoveSheet"));
    setWindowTitle(QStringLiteral("Remove Stage"));
    setFixedSize(369, 106);
    messageLabel =
        label(this, "messageLabel",
              QStringLiteral("Would you like to remove this stage from the menu or from your stage plot?"),
              20, 14, 329, 39);
    messageLabel->setWordWrap(true);
    buttoncancel = button(this, "buttoncancel", QStringLiteral("Cancel"), 23, 65, 80, 20);
    buttonboth = button(this, "buttonboth", QStringLiteral("Both"), 115, 65, 70, 20);
    buttonmenu = button(this, "buttonmenu", QStringLiteral("Menu"), 197, 65, 70, 20);
    buttonplot = button(this, "buttonplot", QStringLiteral("Plot"), 279, 65, 70, 20);
    // Each call puts its second button straight after its first, so the chain gives Both, Plot,
    // Menu, Cancel, which differs from the left-to-right order on screen.
    setTabOrder(buttonboth, buttonplot);
    setTabOrder(buttonplot, buttonmenu);
    setTabOrder(buttonmenu, buttoncancel);
    connect(buttonboth, &QPushButton::clicked, this, &StageRemoveSheet::onRemoveFromBothClicked);
    connect(buttonplot, &QPushButton::clicked, this, &StageRemoveSheet::onRemoveFromPlotClicked);
    connect(buttonmenu, &QPushButton::clicked, this, &StageRemoveSheet::onRemoveFromMenuClicked);
    connect(buttoncancel, &QPushButton::clicked, this, &StageRemoveSheet::onCancelClicked);
}

void StageRemoveSheet::setUp(const QString &name, bool onCanvas) {
    // Both cases set every text, position and visibility, so a sheet still open can be set up
    // again for another stage. Off the canvas, Yes takes the hidden Plot button's place at x 279
    // and Cancel moves to 187; being 80 wide it ends at 267, which keeps the 12-pixel gap.
    buttonmenu->setText(onCanvas ? QStringLiteral("Menu") : QStringLiteral("Yes"));
    buttonmenu->move(onCanvas ? 197 : buttonplot->x(), buttonmenu->y());
    buttonplot->setVisible(onCanvas);
    buttonboth->setVisible(onCanvas);
    buttoncancel->move(onCanvas ? 23 : 187, buttoncancel->y());
    messageLabel->setText(
        QStringLiteral("Would you like to remove \"") + name + QStringLiteral("\" from the menu") +
        (onCanvas ? QStringLiteral(" or from your stage plot") : QString()) + QStringLiteral("?"));
    thistage = name;
}

void StageRemoveSheet::ShowModalWithin() {
    DialogParts::showWithin(this);
}

void StageRemoveSheet::onRemoveFromBothClicked() {
    Library::removeStage(thistage);
    FloorCommands::takeFloorOff();
    accept();
}

void StageRemoveSheet::onRemoveFromPlotClicked() {
    FloorCommands::takeFloorOff();
    accept();
}

void StageRemoveSheet::onRemoveFromMenuClicked() {
    Library::removeStage(thistage);
    accept();
}

void StageRemoveSheet::onCancelClicked() {
    reject();
}
