#include "insert/InsertCommands.h"
#include "platform/CanvasWindow.h"
#include "plot/ItemLabels.h"

#include "app/Document.h"
#include "app/LoadInHooks.h"
#include "app/PlacingHooks.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "insert/ArmItem.h"
#include "insert/LoadInWindow.h"
#include "menus/CommandDispatch.h"
#include "menus/InsertTable.h"
#include "platform/Dialogs.h"
#include "platform/Hook.h"
#include "plot/EditHistory.h"
#include "plot/EditHooks.h"
#include "plot/StageItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <cmath>

namespace {
// The suspended studio microphone goes straight onto the stage, centred at its top edge,
// above every item. Whatever was armed is reset rather than renamed.
bool placeDirect(const InsertRow &row) {
    StageView &w = StageView::instance();
    Picture pic = Catalogue::picture(row.picture_file);
    if (pic.isNull()) {
        Dialogs::message(&CanvasWindow::of(w).widget(),
                         QStringLiteral("The picture \"%1\" could not be loaded.").arg(row.picture_file));
        return true;
    }
    auto item = std::make_shared<StageItem>();
    w.plot.items.push_back(item);
    item->p = pic;
    item->label = ItemLabels::take(w.plot, row.label);
    item->width = pic.width();
    item->height = pic.height();
    item->left = int(std::trunc(w.canvasSize().width() / 2.0 - item->width / 2.0));
    item->top = 0;
    w.document.history.recordAdd(item);
    w.repaintStage();
    LoadInHooks::reset();
    return true;
}
} // namespace

bool runInsert(const InsertRow &row) {
    if (row.kind == InsertKind::PlaceDirect)
        return placeDirect(row);
    const Picture front = Catalogue::picture(row.picture_file);
    // The item is armed for the stage window, made when none is open.
    StageView &stage = StageView::instance();
    ArmItem::arm(stage.document, front, row.label, row.views_word,
                 row.kind == InsertKind::Monitor ? Armed::Monitor : Armed::Item);
    return true;
}

void installInsertCommands(Document &document) {
    // Once per process: a test program that boots several times, or installs these before its
    // first boot, wires the same hooks.
    static Once once;
    if (!once.first())
        return;
    CommandDispatch::setInsertHandler(runInsert);

    LoadInHooks::Hooks hooks;
    hooks.showCancel = [&document](const QString &pendingName) {
        LoadInWindow &p = LoadInWindow::instance(document);
        p.disbutton->setVisible(true);
        p.nameStrip->setText(pendingName);
    };
    hooks.leaveOn = [&document] { return LoadInWindow::instance(document).CheckLeave->isChecked(); };
    hooks.reset = [&document] { LoadInWindow::instance(document).do_reset(); };
    hooks.show = [&document] { LoadInWindow::instance(document).show(); };
    hooks.hide = [] {
        if (LoadInWindow *p = LoadInWindow::existing())
            p->hide();
    };
    // Nothing armed outlives the plot's window: the next plot starts with nothing to place.
    hooks.stageClosed = [&document] {
        document.pending.clear();
        if (LoadInWindow *p = LoadInWindow::existing())
            p->clearBadgeArea();
    };
    LoadInHooks::install(std::move(hooks));
    // Scale to Stage reduces pictures the way the palette reduces new items.
    EditHooks::installStageReducer(
        [&document](const Picture &p) { return LoadInWindow::instance(document).do_sts(p); });

    // The placing click reads the palette's view suffix, and the palette follows whatever is
    // armed.
    PlacingHooks::LoadIn h;
    h.annex = [&document] { return LoadInWindow::instance(document).annex; };
    h.armed = [] {
        if (LoadInWindow *p = LoadInWindow::existing())
            p->followArmed();
    };
    PlacingHooks::install(h);
}
