/*
 * Checks the menu enabling rules as plain data, with no window or menu built. The tests fill an
 * EnableState with facts about the plot, pass it to stageWindowEnabling or appEnabling, and
 * compare the switches that come back with the expected outcome. The outcome is a list of on and
 * off operations in order, so finalStates first reduces it to one final state per item, and
 * expectItems then compares that with a Want for each named item. Most tests are tables whose rows
 * set a few facts and leave the rest at their defaults.
 */
#include "menus/EnableRules.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {
// Untouched is a result of its own: the rules issued no operation for the item. An item switched
// on and then off again counts as Off, not as Untouched.
enum Want { Off, On, Untouched };

// What the rules leave each item at: the last switch wins.
QHash<QString, bool> finalStates(const EnableOutcome &r) {
    // QHash::insert replaces the value of a key already present, so walking the operations in
    // order keeps the last one. On followed by off for the same item leaves a single entry holding
    // false.
    QHash<QString, bool> h;
    for (const EnableOp &op : r.ops)
        h.insert(op.item, op.on);
    return h;
}

// Only the items listed in want are checked, so an operation on an unlisted item passes unnoticed.
// The expectations don't stop at the first mismatch, and each failure names the case and the item.
void expectItems(const EnableOutcome &r, const std::vector<std::pair<const char *, Want>> &want,
                 const char *caseName) {
    const QHash<QString, bool> got = finalStates(r);
    for (const auto &[item, w] : want) {
        // Presence has to be tested apart from the value: QHash::value gives false for a missing
        // key, so without contains an item the rules skipped would pass as Off.
        if (w == Untouched)
            EXPECT_FALSE(got.contains(item)) << caseName << ": " << item;
        else
            EXPECT_TRUE(got.contains(item) && got.value(item) == (w == On)) << caseName << ": " << item;
    }
}

// Builds a placed item from its label and selection alone. The other facts keep their defaults,
// and a test that needs a note, a riser or a reversed item sets that flag afterwards.
PlacedItemFacts item(const char *nom, bool selected = false) {
    PlacedItemFacts f;
    f.label = nom;
    f.selected = selected;
    return f;
}
} // namespace

TEST(EnableRules, DocumentBlock) {
    // Undo and Redo follow what there is to take back or bring back, not the changed flag:
    // a plot marked changed by a command that records no step has nothing to undo.
    struct Case {
        const char *name;
        bool changed, beensaved, canUndo, canRedo;
        Want save, revert, undo, redo;
    };
    // Save follows the changed flag alone, while revert needs both changed and beensaved. The last
    // row separates undo from save: changed is false but canUndo is true, so Undo is On and Save
    // stays Untouched.
    const Case cases[] = {
        {"unchanged", false, true, false, false, Untouched, Untouched, Untouched, Untouched},
        {"changed, never saved", true, false, false, false, On, Untouched, Untouched, Untouched},
        {"changed, saved before", true, true, false, false, On, On, Untouched, Untouched},
        {"a step to undo", true, false, true, false, On, Untouched, On, Untouched},
        {"a step to redo", true, false, false, true, On, Untouched, Untouched, On},
        {"saved after the step", false, true, true, false, Untouched, Untouched, On, Untouched},
    };
    for (const Case &c : cases) {
        // A fresh state for each row keeps facts from leaking between cases.
        EnableState s;
        s.plot_changed = c.changed;
        s.beensaved = c.beensaved;
        s.can_undo = c.canUndo;
        s.can_redo = c.canRedo;
        s.drawing = true; // the document block runs in every mode
        expectItems(stageWindowEnabling(s),
                    {{"FileSave", c.save},
                     {"EditUndo", c.undo},
                     {"EditRedo", c.redo},
                     {"FileReverttoSaved", c.revert}},
                    c.name);
    }
}

TEST(EnableRules, CurtainAndWindowState) {
    struct Case {
        const char *name;
        bool drawing, rotate, drop, sides, thatStage;
        Want backdrop, wings, legs, adjust;
    };
    // Backdrop turns Off as soon as sides is set, with or without a drop. Wings need the drop, and
    // legs need both drop and sides. With drop and sides set and thatStage false, the row
    // therefore reads Off, On, On, On.
    const Case cases[] = {
        // Adjust is offered while the curtain hangs and no stage floor is in use.
        {"bare stage", false, false, false, false, false, On, Untouched, Untouched, Untouched},
        {"backdrop only", false, false, true, false, false, On, On, Untouched, On},
        {"backdrop and wings", false, false, true, true, false, Off, On, On, On},
        {"backdrop, wings, stage floor", false, false, true, true, true, Off, On, On, Untouched},
        {"stage floor, no curtain", false, false, false, false, true, On, Untouched, Untouched, Untouched},
        {"wings without backdrop", false, false, false, true, false, Off, Untouched, Untouched, Untouched},
        {"drawing", true, false, true, true, false, Untouched, Untouched, Untouched, Untouched},
        {"rotate window open", false, true, true, false, false, Untouched, Untouched, Untouched, Untouched},
    };
    for (const Case &c : cases) {
        EnableState s;
        s.drawing = c.drawing;
        s.rotate_open = c.rotate;
        s.drop = c.drop;
        s.sides = c.sides;
        s.that_stage = c.thatStage;
        // Draw mode and an open rotate window each suppress the whole curtain and window block,
        // which is why those two rows expect Untouched throughout and not Off.
        const bool block = !c.drawing && !c.rotate;
        const Want blockOn = block ? On : Untouched;
        // In draw mode every insert item is off alike, those that enable themselves too, and so
        // is Add Text.
        const Want insert = c.drawing ? Off : blockOn;
        // These items get no operation outside draw mode, so a plain row expects Untouched where
        // the ordinary insert items expect On.
        const Want selfEnabled = c.drawing ? Off : Untouched;
        // EditPaste and StairsUnlock stay Untouched in every row because no row sets
        // clipboard_picture or stage_floor. The that_stage flag, set in two rows, does not switch
        // StairsUnlock.
        expectItems(stageWindowEnabling(s),
                    {{"CurtainBackdrop", c.backdrop},
                     {"CurtainWings", c.wings},
                     {"LegsThree", c.legs},
                     {"Legssix", c.legs},
                     {"CurtainAdjust", c.adjust},
                     {"WindowDrawWindow", blockOn},
                     {"windowInputList", blockOn},
                     {"KeysUprightPiano", insert},
                     {"BoomCenter", insert},
                     {"WindowText", insert},
                     {"GuitarsOud", insert},
                     {"ElectricDropUK4", insert},
                     {"PeopleKeyboardist", selfEnabled},
                     {"BigBandWithout", selfEnabled},
                     {"BigBandwithChair", selfEnabled},
                     {"EditAddText", selfEnabled},
                     {"EditPaste", Untouched},
                     {"StairsUnlock", Untouched}},
                    c.name);
    }
}

// Covers the facts the previous table leaves at their defaults. windowInputList, On there for a
// plain stage, must get no operation once list_off is set.
TEST(EnableRules, PasteStairsAndInputList) {
    EnableState s;
    s.clipboard_picture = true;
    s.stage_floor = true;
    s.list_off = true;
    expectItems(stageWindowEnabling(s),
                {{"EditPaste", On}, {"StairsUnlock", On}, {"windowInputList", Untouched}}, "all three");
    // Pins the exact size of the catalogue, so adding or removing an entry means changing this
    // number too.
    EXPECT_EQ(catalogueEnableItems().size(), 332u);
}

// The expectations depend on how many items are selected. Align is Off with none, Untouched with
// one and On with two; grouping is On only for two, and copying only for one. Delete and lock are
// On from one upwards, and Select All needs only that the plot has items.
TEST(EnableRules, EditBlockBySelection) {
    struct Case {
        const char *name;
        std::vector<PlacedItemFacts> items;
        Want selectAll, deselect, del, lock, align, group, copy, sendBack, defaultSize, reverse, resize,
            rotate;
    };
    // The three special items carry both a label and a flag, because the rules look at each. The
    // note's label also ends in three dots.
    PlacedItemFacts note = item("Sound check a...", true);
    note.note = true;
    PlacedItemFacts riser = item("Riser", true);
    riser.riser = true;
    PlacedItemFacts reversed = item("Upright", true);
    reversed.reversed = true;
    // The last rows guard the label test. "#3" bars resize and rotate, but "a...b#" has its dots
    // and hash in other positions and stays On. An empty label must be handled as a plain one.
    const Case cases[] = {
        {"empty plot",
         {},
         Untouched,
         Untouched,
         Untouched,
         Untouched,
         Off,
         Untouched,
         Untouched,
         Off,
         Untouched,
         Untouched,
         Off,
         Untouched},
        {"none selected",
         {item("A"), item("B")},
         On,
         Untouched,
         Untouched,
         Untouched,
         Off,
         Untouched,
         Untouched,
         Off,
         Untouched,
         Untouched,
         Off,
         Untouched},
        {"two selected",
         {item("A", true), item("B", true)},
         On,
         On,
         On,
         On,
         On,
         On,
         Untouched,
         Untouched,
         Untouched,
         Untouched,
         Untouched,
         Untouched},
        {"one plain",
         {item("A"), item("Upright", true)},
         On,
         On,
         On,
         On,
         Untouched,
         Untouched,
         On,
         On,
         On,
         On,
         On,
         On},
        {"one text note",
         {note},
         On,
         On,
         On,
         On,
         Untouched,
         Untouched,
         On,
         On,
         Untouched,
         Untouched,
         Off,
         Off},
        {"one badged", {item("#3", true)}, On, On, On, On, Untouched, Untouched, On, On, On, On, Off, Off},
        {"one riser", {riser}, On, On, On, On, Untouched, Untouched, On, On, Untouched, On, On, On},
        {"one reversed", {reversed}, On, On, On, On, Untouched, Untouched, On, On, On, Untouched, On, On},
        {"dots inside, hash later",
         {item("a...b#", true)},
         On,
         On,
         On,
         On,
         Untouched,
         Untouched,
         On,
         On,
         On,
         On,
         On,
         On},
        {"empty name", {item("", true)}, On, On, On, On, Untouched, Untouched, On, On, On, On, On, On},
    };
    for (const Case &c : cases) {
        EnableState s;
        s.items = c.items;
        // Some columns stand for several menu items that must switch together: lock covers three,
        // align two and copy three.
        expectItems(stageWindowEnabling(s),
                    {{"EditSelectAll", c.selectAll},
                     {"EditDeSelectAll", c.deselect},
                     {"EditDelete", c.del},
                     {"EditLock", c.lock},
                     {"UnlockVertical", c.lock},
                     {"ScaletoStageUndo", c.lock},
                     {"EditAlign", c.align},
                     {"AlignRight", c.align},
                     {"CustomSaveGroup", c.group},
                     {"EditCopy", c.copy},
                     {"EditCut", c.copy},
                     {"EditBringtoFront", c.copy},
                     {"EditSendtoBack", c.sendBack},
                     {"EditDefaultSize", c.defaultSize},
                     {"EditReverse", c.reverse},
                     {"EditResize", c.resize},
                     {"EditRotate", c.rotate}},
                    c.name);
    }
}

TEST(EnableRules, SelectionBarsResizeByLabel) {
    // The rules read the selected item, wherever it lies among the others.
    EnableState s;
    // The selected item sits in the middle on purpose. Rules that read the first or last item
    // would find "A" or "E", both plain labels, and switch resizing on.
    for (const char *n : {"A", "B", "#1", "D", "E"})
        s.items.push_back(item(n));
    s.items[2].selected = true;
    expectItems(stageWindowEnabling(s), {{"EditResize", Off}, {"EditRotate", Off}}, "among others");
    // A badged item or a note, selected alone, may not be resized or rotated: by its label,
    // with nothing written into the item.
    for (const char *label : {"#1", "Note..."}) {
        // Neither label comes with a flag set, so the note flag is not needed for "Note..." to be
        // barred.
        EnableState one;
        one.items = {item(label, true)};
        expectItems(stageWindowEnabling(one), {{"EditResize", Off}, {"EditRotate", Off}}, label);
    }

    // A mark from an earlier pass holds after reselection.
    EnableState again;
    // "Upright" selected alone gets resize and rotate On in the table above, so the ineligible
    // mark is the only thing that can turn them Off here.
    again.items = {item("Upright", true)};
    again.items[0].ineligible = true;
    expectItems(stageWindowEnabling(again), {{"EditResize", Off}, {"EditRotate", Off}}, "marked before");
}

// Tests the application-wide rules through appEnabling, which take the whole plot into account and
// not just the selection.
TEST(EnableRules, ApplicationRows) {
    struct Case {
        const char *name;
        bool stageOpen, changed, floor;
        int items;
        const char *plotName, *name1, *listText;
        int recents;
        Want saveAs, fileNew, open, exports, stageCreate, stageDelete, openRecent;
    };
    // FileOpen is switched on with no stage window or with an unchanged plot that has no items,
    // plot name or list text; a title alone does not prevent it. Exports need items, a title or
    // list text, so a plot name alone leaves them Untouched. The rows with 2 recents expect Open
    // Recent Off, and the one with 3 expects it On.
    const Case cases[] = {
        {"no stage window", false, false, false, 0, "", "", "", 2, Untouched, On, On, Untouched, On,
         Untouched, Off},
        {"empty unchanged plot", true, false, false, 0, "", "", "", 2, On, On, On, Untouched, On, Untouched,
         Off},
        {"changed plot", true, true, false, 0, "", "", "", 3, On, On, Untouched, Untouched, On, Untouched,
         On},
        {"items placed", true, false, false, 2, "", "", "", 2, On, On, Untouched, On, On, Untouched, Off},
        {"named plot", true, false, false, 0, "Gig.bnx", "", "", 2, On, On, Untouched, Untouched, On,
         Untouched, Off},
        {"title on stage", true, false, false, 0, "", "Gig", "", 2, On, On, On, On, On, Untouched, Off},
        {"input list text", true, false, false, 0, "", "", "1 Kick", 2, On, On, Untouched, On, On, Untouched,
         Off},
        {"stage floor", true, false, true, 0, "", "", "", 2, On, On, On, Untouched, Off, On, Off},
    };
    for (const Case &c : cases) {
        EnableState s;
        s.stage_open = c.stageOpen;
        s.plot_changed = c.changed;
        s.stage_floor = c.floor;
        // Only the number of items matters here, so they are identical and unselected.
        for (int i = 0; i < c.items; ++i)
            s.items.push_back(item("A"));
        s.plot_name = c.plotName;
        s.name1 = c.name1;
        s.list_text = c.listText;
        s.open_recent_count = c.recents;
        // StageRemove is switched in every row, Off without a stage floor even when no stage
        // window is open, whereas StageDelete is left Untouched in those rows.
        expectItems(appEnabling(s),
                    {{"FileSaveAs", c.saveAs},
                     {"FilePrint", c.saveAs},
                     {"FileImport", c.saveAs},
                     {"FileNew", c.fileNew},
                     {"FileOpen", c.open},
                     {"ExportAsPDF", c.exports},
                     {"ExportAsJPG", c.exports},
                     {"StageCreate", c.stageCreate},
                     {"StageImport", c.stageCreate},
                     {"StageDelete", c.stageDelete},
                     {"StageRemove", c.floor ? On : Off},
                     {"FileOpenRecent", c.openRecent},
                     {"OpenRecentClear", c.openRecent}},
                    c.name);
    }
}
