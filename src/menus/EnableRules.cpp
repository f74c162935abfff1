#include "menus/EnableRules.h"

#include "menus/CommandDispatch.h"
#include "menus/InsertTable.h"
#include "menus/MenuBar.h"
#include "platform/Dispatch.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <initializer_list>

namespace {
struct Ops {
    std::vector<EnableOp> &out;
    void on(std::initializer_list<const char *> names) {
        for (const char *n : names)
            out.push_back({QString::fromLatin1(n), true});
    }
    void off(std::initializer_list<const char *> names) {
        for (const char *n : names)
            out.push_back({QString::fromLatin1(n), false});
    }
};

void editBlock(const EnableState &s, EnableOutcome &r) {
    Ops o{r.ops};
    if (!s.items.empty())
        o.on({"EditSelectAll"});
    int count = 0;
    size_t topmost = 0; // the selected item drawn last
    for (size_t i = 0; i < s.items.size(); ++i) {
        const PlacedItemFacts &it = s.items[i];
        if (!it.selected)
            continue;
        o.on({"EditDeSelectAll"});
        topmost = i;
        ++count;
    }
    if (count >= 1)
        o.on({"EditDelete", "EditLock", "LocktheRight", "LocktheBottom", "LockHorizontal", "LockVertical",
              "EditUnlock", "UnlockRight", "UnlockBottom", "UnlockHorizontal", "UnlockVertical",
              "ScaletoStageDo", "ScaletoStageUndo"});
    if (count >= 2) {
        o.on({"EditAlign", "CustomSaveGroup", "AlignTop", "AlignBottom", "AlignLeft", "AlignRight"});
    } else if (count == 1) {
        o.on({"EditCopy", "EditCut", "EditBringtoFront", "EditSendtoBack"});
        const PlacedItemFacts &one = s.items[topmost];
        if (!one.note && !one.imported && !one.isagroup && !one.riser)
            o.on({"EditDefaultSize"});
        if (!one.reversed && !one.note)
            o.on({"EditReverse"});
        if (!(one.ineligible || ineligibleName(one.label)))
            o.on({"EditResize", "EditRotate"});
        else
            o.off({"EditResize", "EditRotate"});
    } else {
        o.off({"EditAlign", "AlignTop", "AlignBottom", "AlignLeft", "AlignRight", "EditResize",
               "EditSendtoBack"});
    }
}
} // namespace

const std::vector<QString> &catalogueEnableItems() {
    static const std::vector<QString> items = [] {
        std::vector<QString> v;
        // A head whose own command is never chosen, and two items that enable themselves.
        const QStringList leftAlone{QStringLiteral("PeopleKeyboardist"), QStringLiteral("BigBandwithChair"),
                                    QStringLiteral("BigBandWithout")};
        for (const InsertRow &row : insertRows())
            if (!leftAlone.contains(row.menu_item))
                v.push_back(row.menu_item);
        for (const char *n : {"BoomCenter", "BoomLeft", "BoomRight", "MoreMonitor", "ZiviziveveStairs",
                              "DizaroriduRevor", "WindowText"})
            v.push_back(QString::fromLatin1(n));
        return v;
    }();
    return items;
}

EnableOutcome stageWindowEnabling(const EnableState &s) {
    EnableOutcome r;
    Ops o{r.ops};
    if (s.plot_changed) {
        o.on({"FileSave"});
        if (s.beensaved)
            o.on({"FileReverttoSaved"});
    }
    // Offered only when they would take back or bring back something.
    if (s.can_undo)
        o.on({"EditUndo"});
    if (s.can_redo)
        o.on({"EditRedo"});
    if (!s.drawing && !s.rotate_open) {
        o.on({"CurtainBackdrop"});
        if (s.drop)
            o.on({"CurtainWings"});
        if (s.drop && s.sides)
            o.on({"LegsThree", "Legsfour", "Legsfive", "Legssix"});
        // Adjust sets the depth and ends of a curtain that hangs: without one it would show
        // handles that move nothing the user can see.
        if (!s.that_stage && s.drop)
            o.on({"CurtainAdjust"});
        if (s.sides)
            o.off({"CurtainBackdrop"});
        if (s.clipboard_picture)
            o.on({"EditPaste"});
        if (s.stage_floor)
            o.on({"StairsUnlock"});
        for (const QString &n : catalogueEnableItems())
            r.ops.push_back({n, true});
        if (!s.list_off)
            o.on({"windowInputList"});
        o.on({"WindowDrawWindow"});
    }
    if (s.drawing) {
        // A press on the stage draws now: no insert item may arm a picture for it, whether
        // its enabling comes from here, from the menu table or from its own enabler; nor may
        // Add Text, which enables itself, arm a text block.
        for (const InsertRow &row : insertRows())
            r.ops.push_back({row.menu_item, false});
        for (const QString &n : catalogueEnableItems())
            r.ops.push_back({n, false});
        o.off({"EditAddText"});
    }
    editBlock(s, r);
    return r;
}

EnableOutcome appEnabling(const EnableState &s) {
    EnableOutcome r;
    Ops o{r.ops};
    // New is always offered: closing the last stage window ends the program, so a new plot
    // is started over the plot in use.
    o.on({"FileNew"});
    if (s.stage_open)
        o.on({"FileSaveAs", "FilePageSetup", "FilePrint", "FileImport"});
    if (!s.stage_floor) {
        o.on({"StageImport", "StageCreate"});
        o.off({"StageRemove"});
    } else {
        o.off({"StageCreate", "StageImport"});
        o.on({"StageDelete", "StageRemove"});
    }
    if (!s.items.empty() || !s.name1.isEmpty() || !s.list_text.isEmpty())
        o.on({"ExportAsPDF", "ExportAsJPG"});
    if (!s.plot_changed && s.items.empty() && s.plot_name.isEmpty() && s.list_text.isEmpty())
        o.on({"FileOpen"});
    const bool recents = s.open_recent_count > 2;
    r.ops.push_back({QStringLiteral("FileOpenRecent"), recents});
    if (s.has_open_recent_clear)
        r.ops.push_back({QStringLiteral("OpenRecentClear"), recents});
    return r;
}

void applyEnableOps(const std::vector<EnableOp> &ops) {
    const MenuBar &bar = MenuBar::instance();
    for (const EnableOp &op : ops) {
        MenuItem *item = notNil(bar.byName(op.item), "enabling names a menu item that does not exist");
        // A leaf without a command stays off: choosing it could only do nothing.
        item->setEnabled(op.on && (item->menu() || CommandDispatch::isBound(item->Name())));
    }
}

bool clipboardHoldsPicture() {
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

int openRecentCount() {
    return MenuBar::instance().openRecentMenu()->Count();
}
