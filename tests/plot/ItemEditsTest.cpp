// Every edit of the plot's items, as its command records it on the plot's history: the edit
// changes what a save writes, Undo gives back the very plot before it and Redo the plot after.
#include "plot/ItemEdits.h"
#include "PlotFixture.h"

#include <functional>

using namespace PlotTest;

namespace {

struct ItemEditCase {
    const char *name;
    // The edit on items a, b and c, recorded as its command records it.
    std::function<void(Plot &, EditHistory &, const std::vector<InstrumentPtr> &)> edit;
};

// A quarter turn swaps width and height, so the rotate case has to copy both from the new picture.
Picture turned(const Picture &p) {
    return Picture(p.image().transformed(QTransform().rotate(90)), 0);
}

const ItemEditCase kItemEdits[] = {
    {"add",
     [](Plot &plot, EditHistory &h, const auto &) {
         const InstrumentPtr d = item(600, 50, QStringLiteral("Keys"), Qt::magenta);
         plot.items.push_back(d);
         h.recordAdd(d);
     }},
    {"move",
     [](Plot &, EditHistory &h, const auto &abc) {
         // A move is measured where its edit ends.
         h.beginEdit();
         // Called before the fields change, so that the history still meets the item at its old
         // position.
         h.recordMove(abc[0]);
         abc[0]->left += 40;
         abc[0]->top -= 15;
         h.endEdit();
     }},
    {"nudge two as one step",
     [](Plot &, EditHistory &h, const auto &abc) {
         // One pair of beginEdit and endEdit around both moves makes them one step; the test
         // allows a single Undo for the whole edit.
         h.beginEdit();
         for (const InstrumentPtr &it : {abc[0], abc[1]}) {
             h.recordMove(it);
             it->left += 1;
         }
         h.endEdit();
     }},
    {"delete",
     [](Plot &plot, EditHistory &h, const auto &abc) {
         // The first and third items go and the second stays, so Undo has to put one back on each
         // side of it.
         abc[0]->selected = abc[2]->selected = true;
         h.beginEdit();
         for (const auto &[it, index] : ItemEdits::removeSelected(plot))
             h.recordRemove(it, index);
         h.endEdit();
     }},
    {"rotate",
     [](Plot &, EditHistory &h, const auto &abc) {
         const InstrumentPtr &it = abc[1];
         // Picture, size and rotation fields change within one callback, so a single Undo has to
         // restore them together.
         h.changeItems({it}, [&] {
             it->p = turned(it->p);
             it->width = it->p.width();
             it->height = it->p.height();
             it->rotated = true;
             it->r_angle = 270;
         });
     }},
    {"resize",
     [](Plot &, EditHistory &h, const auto &abc) {
         const InstrumentPtr &it = abc[2];
         ItemEdits::PictureSources sources;
         const Picture own = it->p;
         // Answers any name with the item's own picture, so the resize needs no picture from
         // elsewhere. The lambda holds a copy, since the item's picture may be replaced during the
         // resize.
         sources.view = [own](const QString &) { return std::optional<Picture>(own); };
         h.changeItems({it}, [&] { ItemEdits::resizeTo(*it, QSize(80, 48), sources); });
     }},
    {"reverse", [](Plot &, EditHistory &h,
                   const auto &abc) { h.changeItems({abc[0]}, [&] { ItemEdits::reverse(*abc[0]); }); }},
    {"align",
     [](Plot &, EditHistory &h, const auto &abc) {
         h.beginEdit();
         for (const InstrumentPtr &it : abc)
             h.recordMove(it);
         ItemEdits::align(abc, ItemEdits::Edge::Left, kStage);
         h.endEdit();
     }},
    {"lock",
     [](Plot &, EditHistory &h, const auto &abc) {
         h.changeItems({abc[0], abc[1]}, [&] {
             ItemEdits::lock(*abc[0], ItemEdits::Lock::Right, kStage);
             ItemEdits::lock(*abc[1], ItemEdits::Lock::Vertical, kStage);
         });
     }},
    {"bring to front",
     [](Plot &plot, EditHistory &h, const auto &abc) {
         abc[0]->selected = true;
         // Passes all the items, not just the selected one, because a new order also shifts those
         // it moves past.
         h.changeItems(plot.items, [&] { ItemEdits::bringToFront(plot); });
     }},
};

// PlotFixture sets up the three items and an empty history anew for each case, so the edits do not
// build on one another.
class ItemEdit : public PlotFixture, public ::testing::WithParamInterface<ItemEditCase> {};

TEST_P(ItemEdit, UndoGivesBackThePlotBeforeAndRedoThePlotAfter) {
    const StreamList before = saved(plot());
    GetParam().edit(plot(), history(), {a, b, c});
    const StreamList after = saved(plot());
    // Without this, an edit that did nothing would pass the Undo and Redo comparisons below.
    ASSERT_FALSE(differing(before, after).isEmpty()) << "the edit changed what a save writes";
    ASSERT_TRUE(history().canUndo());

    EXPECT_TRUE(history().undoLast());
    EXPECT_EQ(differing(saved(plot()), before), QStringList()) << "Undo";
    EXPECT_FALSE(history().canUndo()) << "one edit, one step";

    EXPECT_TRUE(history().redoLast());
    EXPECT_EQ(differing(saved(plot()), after), QStringList()) << "Redo";

    // And back again: the step keeps working after its Redo.
    EXPECT_TRUE(history().undoLast());
    EXPECT_EQ(differing(saved(plot()), before), QStringList()) << "Undo after Redo";
}

INSTANTIATE_TEST_SUITE_P(EveryItemEdit, ItemEdit, ::testing::ValuesIn(kItemEdits), [](const auto &one) {
    // GoogleTest accepts only letters, digits and underscores here, so "bring to front" becomes
    // "bring_to_front". The names must also differ from one another.
    std::string name = one.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

} // namespace
