// Each command changes the plot through a function of the plot (plot/ItemEdits.h,
// plot/PlotClipboard.h) and records it on the plot's history, one step for Undo; the window
// then shows what changed and the menus follow.
#include "stage/EditCommands.h"

#include "app/InputListHooks.h"
#include "app/StageView.h"
#include "catalogue/ViewDictionary.h"
#include "document/PlotPixels.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "platform/CanvasControl.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "plot/EditHistory.h"
#include "plot/EditHooks.h"
#include "plot/ItemEdits.h"
#include "plot/ItemLabels.h"
#include "plot/PlotClipboard.h"
#include "stage/ProgramHooks.h"
#include "stage/StageAccessible.h"

#include <functional>

using namespace ItemEdits;

namespace {

EditHistory &history(StageView &w) {
    return w.document.history;
}

// The canvas a screen reader follows the selection on.
CanvasControl *stageCanvas(StageView &w) {
    return qobject_cast<CanvasControl *>(&CanvasWindow::of(w).canvas());
}

// Every command ends with the menus following what it did.
void bind(const char *item, std::function<void()> command) {
    CommandDispatch::bindWindow(QLatin1String(item), [command = std::move(command)] {
        command();
        CommandDispatch::requestEnable();
        return true;
    });
}

// The item's picture is the view under its whole label (Scale to Stage keeps it so).
void storeView(const StageItem &item) {
    if (ViewDictionary *views = ViewDictionary::inUse())
        views->set(item.label, item.p);
}

// Undo and Redo take back or bring back one recorded step, the whole of one action whatever is
// selected now, told to a screen reader by what it took back, put back or moved (the items it
// touches need not be selected, nor in the reader's focus). A shape drawn is a step like any
// other: in draw mode as out of it, the plot has one history.
void step(StageView &w, bool undo) {
    const QStringList before = StageAccessible::shownNow();
    const StageAccessible::Quiet quiet;
    const bool stepped = undo ? history(w).undoLast() : history(w).redoLast();
    const EditHistory::Shown shown = history(w).takeShown();
    for (const QRect &part : shown.changed)
        w.repaintStage(part);
    if (shown.itemLeft)
        w.noteItemsTouched();
    StageAccessible::selectionChanged(stageCanvas(w));
    if (stepped)
        StageAccessible::undone(before, !undo);
    if (w.isDrawing()) {
        w.repaintDrawing();
        w.repaintStage();
    }
}

void paste(StageView &w) {
    const QImage image = PlotClipboard::pasteable();
    if (image.isNull())
        return;
    // The pasted picture joins the plot's pictures; beyond their budget the plot could not be
    // opened again once saved.
    if (!Doc::plotPixels(w.plot).admit(image.cacheKey(), qint64(image.width()) * image.height())) {
        Dialogs::message(&CanvasWindow::of(w).widget(),
                         Doc::overBudgetMessage(QStringLiteral("The picture on the clipboard")));
        return;
    }
    const InstrumentPtr item = PlotClipboard::itemFrom(image);
    const QSize stage = w.canvasSize();
    item->left = toInt32(stage.width() / 2.0 - item->width / 2.0);
    item->top = toInt32((stage.height() - 180) / 2.0 - item->height / 2.0);
    item->label = ItemLabels::take(w.plot, item->label);
    // The copy is selected alone, as a placed item is: it lies where the original may lie, and
    // the arrows that move it away, and a screen reader that reads it, need it picked out.
    deselectAll(w.plot);
    item->selected = true;
    w.plot.items.push_back(item);
    history(w).recordAdd(item);
    StageAccessible::selectionChanged(stageCanvas(w));
    w.repaintStage();
}

// Labels of deleted items stay handed out, so their numbers are not given again. One Delete is
// one step for Undo, which puts every removed item back in its place.
void remove(StageView &w) {
    history(w).beginEdit();
    for (const auto &[item, index] : removeSelected(w.plot)) {
        history(w).recordRemove(item, index);
        w.repaintStage(item->box());
        w.noteItemsTouched();
    }
    history(w).endEdit();
}

// Reverse and Resize act on the first selected item they accept, from the bottom up.
void reverseFirst(StageView &w) {
    for (const InstrumentPtr &item : selectedItems(w.plot)) {
        if (item->rotated) {
            Dialogs::message(
                &CanvasWindow::of(w).widget(),
                QStringLiteral("Cannot reverse a rotated instrument. Please reverse, then rotate."));
            continue;
        }
        history(w).changeItems({item}, [&] { reverse(*item); });
        w.repaintStage(item->box());
        break;
    }
}

// Resize mode: the canvas lets the user drag the item's grip; true when an item takes it. It
// changes nothing yet: the grip's release marks the plot changed. A numbered monitor keeps its
// size.
bool resizeFirst(StageView &w) {
    for (const InstrumentPtr &item : selectedItems(w.plot)) {
        if (item->riser) {
            Dialogs::message(&CanvasWindow::of(w).widget(),
                             QStringLiteral("Please create a new riser to your specifications."));
            item->selected = item->toresize = false;
            return false;
        }
        if (!resizeBarred(*item)) {
            item->selected = item->toresize = true;
            return true;
        }
        item->selected = item->toresize = false;
    }
    return false;
}

// Two to eight selected items lined up: one step for Undo, each item's old place on its stacks.
void alignSelected(StageView &w, Edge edge) {
    const std::vector<InstrumentPtr> items = selectedItems(w.plot);
    if (items.size() < kFewestToAlign || items.size() > kMostToAlign) {
        Dialogs::message(&CanvasWindow::of(w).widget(), QStringLiteral("Maximum to Align is 8."));
        return;
    }
    history(w).beginEdit();
    for (const InstrumentPtr &it : items)
        history(w).recordMove(it);
    align(items, edge, w.canvasSize());
    history(w).endEdit();
    w.repaintStage();
}

// Lock and Unlock: the stage's size is the canvas's, the same by which the resize handling
// places items. One command on the selection is one step for Undo.
void forSelected(StageView &w, const std::function<void(StageItem &)> &change) {
    const std::vector<InstrumentPtr> items = selectedItems(w.plot);
    history(w).changeItems(items, [&] {
        for (const InstrumentPtr &it : items)
            change(*it);
    });
}

// Default Size: the last import of the label's name wins; with none the item keeps its picture.
PictureSources defaultSources(const ProgramPrefs &prefs) {
    PictureSources sources;
    sources.imported = [](const QString &key) -> std::optional<Picture> {
        const std::vector<Picture> imported = ProgramHooks::importsOf(key);
        return imported.empty() ? std::nullopt : std::optional<Picture>(imported.back());
    };
    sources.view = ViewDictionary::viewPicture;
    sources.reducedForStage = prefs.scaleToStage;
    return sources;
}

// Scale to Stage, Do or Undo: the reduction is the load-in palette's, handed back rather than
// armed for placing. The grid is drawn again over the items' new sizes.
void scale(StageView &w, bool toStage) {
    history(w).changeItems(selectedItems(w.plot), [&] {
        if (!toStage) {
            scaleBack(w.plot, storeView);
            return;
        }
        scaleToStage(
            w.plot,
            [&w](const Picture &picture) {
                w.inserting.handScaledCopyBack = true;
                Picture reduced = EditHooks::reduceToStage(picture);
                w.inserting.handScaledCopyBack = false;
                return reduced;
            },
            storeView);
    });
    if (w.plot.gridShown)
        w.do_grid(toInt32(w.plot.gridStep));
    w.repaintStage();
}

// Undo or Redo put the plot back whole: the window, the menus and the list window show it.
void showRestored(StageView &w, const Plot &before) {
    // Items are scaled to a floor that does not keep their sizes; without one the stored
    // preference holds again, as it does for the next plot.
    if (before.hasFloor != w.plot.hasFloor)
        w.prefs.scaleToStage = (w.plot.hasFloor && !w.plot.floorKeepsItemSizes) || w.prefs.scaleToStageStored;
    w.followRestoredPlot(before);
    MenuMarks::markDressing(w.plot);
    const InputListHooks::Hooks &list = InputListHooks::hooks();
    if (list.setText)
        list.setText(w.plot.listText);
    if (list.showStoredPage)
        list.showStoredPage();
    if (list.plotPutBack)
        list.plotPutBack();
    CommandDispatch::requestEnable();
}

} // namespace

void installEditHooks() {
    EditHistory::setHooks({
        [](const Plot &before) {
            if (StageView *shown = StageView::existing())
                showRestored(*shown, before);
        },
        ProgramHooks::stairsFollowStage,
    });
}

void bindEditCommands(StageView &w, const EditGestures &gestures) {
    bind("EditUndo", [&w] { step(w, true); });
    bind("EditRedo", [&w] { step(w, false); });
    bind("EditCut", [&w] {
        if (const auto [item, index] = PlotClipboard::cut(w.plot); item) {
            history(w).recordRemove(item, index);
            w.repaintStage();
        }
    });
    bind("EditCopy", [&w] {
        if (const auto it = PlotClipboard::firstChosen(w.plot); it != w.plot.items.end())
            PlotClipboard::copy(**it);
    });
    bind("EditPaste", [&w] { paste(w); });
    bind("EditDelete", [&w] { remove(w); });
    bind("EditSelectAll", [&w, allSelected = gestures.allSelected] {
        selectAll(w.plot);
        allSelected();
        w.repaintStage();
    });
    bind("EditDeselectAll", [&w] {
        deselectAll(w.plot);
        w.repaintStage();
    });
    bind("EditResize", [&w, resizing = gestures.resizing] {
        if (resizeFirst(w))
            resizing();
        w.repaintStage();
    });
    bind("EditReverse", [&w] { reverseFirst(w); });
    bind("EditDefaultSize", [&w] {
        history(w).changeItems(defaultSizeItems(w.plot),
                               [&] { defaultSize(w.plot, defaultSources(w.prefs)); });
        w.repaintStage();
    });
    // The list's order is saved: moving an item that is not on top already changes the plot.
    const auto reorder = [&w](bool (*move)(Plot &)) {
        const std::vector<InstrumentPtr> items = selectedItems(w.plot);
        history(w).changeItems(items.empty() ? items : std::vector<InstrumentPtr>{items.front()},
                               [&] { move(w.plot); });
        w.repaintStage();
    };
    bind("EditBringtoFront", [reorder] { reorder(bringToFront); });
    bind("EditSendtoBack", [reorder] { reorder(sendToBack); });

    const struct {
        const char *item;
        Edge edge;
    } aligns[] = {{"AlignBottom", Edge::Bottom},
                  {"AlignTop", Edge::Top},
                  {"AlignLeft", Edge::Left},
                  {"AlignRight", Edge::Right}};
    for (const auto &row : aligns)
        bind(row.item, [&w, edge = row.edge] { alignSelected(w, edge); });

    const struct {
        const char *lockItem, *unlockItem;
        Lock rule;
    } locks[] = {{"LocktheRight", "UnlockRight", Lock::Right},
                 {"LocktheBottom", "UnlockBottom", Lock::Bottom},
                 {"LockHorizontal", "UnlockHorizontal", Lock::Horizontal},
                 {"LockVertical", "UnlockVertical", Lock::Vertical}};
    for (const auto &row : locks) {
        bind(row.lockItem, [&w, rule = row.rule] {
            forSelected(w, [&](StageItem &it) { lock(it, rule, w.canvasSize()); });
        });
        bind(row.unlockItem,
             [&w, rule = row.rule] { forSelected(w, [&](StageItem &it) { unlock(it, rule); }); });
    }

    bind("ScaletoStageDo", [&w] { scale(w, true); });
    bind("ScaletoStageUndo", [&w] { scale(w, false); });
}
