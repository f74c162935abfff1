// Recording actions as Undo steps and taking them back and forward. An action on items
// records an entry per item; the entries recorded between beginEdit and endEdit (or one
// recorded outside them) become one step on the plot's undo stack. A command that changes
// items where they stand keeps each item's state before and after; Undo and Redo put back
// only the fields it changed, so whatever else happened to the item in between stays. What a
// step taken back or brought back changed on the stage is kept for whoever shows the plot.
#include "plot/EditHistory.h"

#include "platform/Hook.h"
#include "plot/LockRules.h"
#include "plot/Plot.h"
#include "plot/PlotHistory.h"
#include "plot/PlotSnapshot.h"

#include <QUndoStack>

#include <algorithm>
#include <utility>

using Kind = EditHistory::Kind;
using Entry = EditHistory::Entry;
using Step = EditHistory::Step;

namespace {

int indexOf(const InstrumentPtr &item) {
    const auto &items = Plot::current().items;
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : int(it - items.begin());
}

// What the steps taken back or brought back changed on the stage, until whoever shows the plot
// takes it.
EditHistory::Shown g_shown;

void repaint(const QRect &part) {
    g_shown.changed.push_back(part);
}

// The stage's size as the items are placed on it (the canvas's, which the plot is laid out
// for): the lock rules measure from it.
QSize stageSize() {
    return Plot::current().canvasSize;
}

bool canTakeBack(const Entry &e) {
    switch (e.kind) {
    case Kind::Moved:
        return indexOf(e.item) >= 0;
    case Kind::Added:
        return indexOf(e.item) >= 0;
    case Kind::Removed:
        return e.item && indexOf(e.item) < 0;
    case Kind::Changed:
        return indexOf(e.item) >= 0;
    }
    return false;
}

bool canBringBack(const Entry &e) {
    switch (e.kind) {
    case Kind::Moved:
        return indexOf(e.item) >= 0;
    case Kind::Added:
        return e.item && indexOf(e.item) < 0;
    case Kind::Removed:
        return indexOf(e.item) >= 0;
    case Kind::Changed:
        return indexOf(e.item) >= 0;
    }
    return false;
}

void takeOut(const InstrumentPtr &item, int index) {
    Plot::current().items.erase(Plot::current().items.begin() + index);
    repaint(item->box());
    g_shown.itemLeft = true;
}

void putBack(const InstrumentPtr &item, int index) {
    auto &items = Plot::current().items;
    const int at = std::clamp(index, 0, int(items.size()));
    items.insert(items.begin() + at, item);
    repaint(item->box());
}

// A move puts back the item's lock values with its place: the values a gesture left them at,
// which Undo and Redo would otherwise leave as the last gesture set them.
void setLocks(StageItem &item, const ItemState &s) {
    if (s.order < 0)
        return; // not recorded
    item.LockRight = s.LockRight;
    item.LockR = s.LockR;
    item.LockBottom = s.LockBottom;
    item.LockB = s.LockB;
    item.lockH = s.lockH;
    item.centered = s.centered;
    item.LockV = s.LockV;
    item.middle = s.middle;
}

// A move taken back or brought back: the item goes `by` and takes the lock values `locks`; on
// a stage of another size than the one it was moved on, its lock rules place it for the size
// the stage has now, as a resize would have.
void shift(StageItem &item, QPoint by, const ItemState &locks, QSize movedOn) {
    repaint(item.box());
    item.left += by.x();
    item.top += by.y();
    setLocks(item, locks);
    if (const QSize now = stageSize(); now != movedOn)
        LockRules::applyTo(Plot::current(), item, now);
    repaint(item.box());
}

// Where a step ends, each item it moved keeps how far it went, and the values of its lock
// rules follow its new place: the rules keep it there when the stage changes size. An item
// moved twice in one step is kept once, by its first entry.
void finishMoves(Step &step) {
    const QSize stage = stageSize();
    std::vector<const StageItem *> seen;
    for (Entry &e : step) {
        if (e.kind != Kind::Moved)
            continue;
        e.stage = stage;
        const int at = e.before.order < 0 ? -1 : indexOf(e.item);
        const bool again = std::find(seen.begin(), seen.end(), e.item.get()) != seen.end();
        if (at < 0 || again) {
            // Nothing to move back, and its lock values are the first entry's to keep.
            e.before.order = e.after.order = -1;
            continue;
        }
        seen.push_back(e.item.get());
        StageItem &item = *e.item;
        e.by = QPoint(item.left - e.before.left, item.top - e.before.top);
        if (!e.by.isNull())
            LockRules::followPlace(item, stage);
        e.after = ItemState::of(item, at);
    }
}

// The stairs a step moved, added or changed keep their distances from the floor's corner as
// they stand now, so that the floor moving later (a resize, a new list band) takes them where a
// plot opened again would: its reading records them from where they stand.
void stairsFollow(const Step &step) {
    const auto &locked = EditHistory::hooks().stairsLocked;
    if (!locked || !locked())
        return;
    Plot &plot = Plot::current();
    for (const Entry &e : step)
        if (e.kind != Kind::Removed && e.item && e.item->stair && indexOf(e.item) >= 0)
            LockRules::recordStairDistance(plot, *e.item, stageSize(), plot.bandHeight(), true);
}

// Puts a changed item into the `target` state in every field the step changed, and back in
// its old place in the drawing order when the step moved it there.
void setState(const Entry &e, const ItemState &target, const ItemState &other) {
    StageItem &item = *e.item;
    repaint(item.box());
    ItemState::patch(item, target, other);
    if (target.order != other.order) {
        auto &items = Plot::current().items;
        items.erase(items.begin() + indexOf(e.item));
        items.insert(items.begin() + std::clamp(target.order, 0, int(items.size())), e.item);
    }
    repaint(item.box());
}

// Takes back one entry; returns the entry that brings it back again (an empty item when
// nothing was taken back).
Entry takeBack(const Entry &e) {
    if (!canTakeBack(e))
        return {};
    switch (e.kind) {
    case Kind::Moved:
        shift(*e.item, -e.by, e.before, e.stage);
        return e;
    case Kind::Added: {
        const int i = indexOf(e.item);
        takeOut(e.item, i);
        return Entry{Kind::Added, e.item, e.name, i};
    }
    case Kind::Removed:
        putBack(e.item, e.index);
        return e;
    case Kind::Changed:
        setState(e, e.before, e.after);
        return e;
    }
    return {};
}

Entry bringBack(const Entry &e) {
    if (!canBringBack(e))
        return {};
    switch (e.kind) {
    case Kind::Moved:
        shift(*e.item, e.by, e.after, e.stage);
        return e;
    case Kind::Added:
        putBack(e.item, e.index);
        return e;
    case Kind::Removed: {
        const int i = indexOf(e.item);
        takeOut(e.item, i);
        return Entry{Kind::Removed, e.item, QString(), i};
    }
    case Kind::Changed:
        setState(e, e.after, e.before);
        return e;
    }
    return {};
}

} // namespace

// ---- The steps on the stack ----

void PlotStep::restore(const SharedSnapshot &snapshot) {
    if (!snapshot)
        return;
    Plot &plot = Plot::current();
    const auto &shown = EditHistory::hooks().restored;
    if (!shown) {
        snapshot->restore(plot);
        return;
    }
    const Plot before = plot;
    snapshot->restore(plot);
    shown(before);
}

bool PlotStep::plotBack(bool undo) {
    if (!plot_)
        return false;
    restore(undo ? plot_->first : plot_->second);
    return true;
}

void ItemStep::undo() {
    Step back;
    if (!gone_)
        for (auto e = step_.rbegin(); e != step_.rend(); ++e)
            if (Entry done = takeBack(*e); done.item)
                back.insert(back.begin(), std::move(done));
    // Nothing to take back: everything the step changed has left the plot since.
    gone_ = back.empty();
    if (!gone_)
        step_ = std::move(back);
    effect_ = plotBack(true) || !gone_;
    stairsFollow(step_);
}

void ItemStep::redo() {
    if (firstRedo())
        return;
    Step again;
    if (!gone_)
        for (const Entry &e : step_)
            if (Entry done = bringBack(e); done.item)
                again.push_back(std::move(done));
    gone_ = again.empty();
    if (!gone_)
        step_ = std::move(again);
    effect_ = plotBack(false) || !gone_;
    stairsFollow(step_);
}

QStringList ItemStep::names() const {
    QStringList out;
    for (const Entry &e : step_)
        if (EditHistory::named(e))
            out << e.name;
    return out;
}

void PlotChange::undo() {
    sealed_ = true;
    restore(before_);
}

void PlotChange::redo() {
    if (firstRedo())
        return;
    sealed_ = true;
    restore(after_);
}

bool PlotChange::mergeWith(const QUndoCommand *other) {
    const auto *next = dynamic_cast<const PlotChange *>(other);
    if (!next || !next->textOnly_ || !textOnly_ || sealed_)
        return false;
    after_ = next->after_;
    return true;
}

// ---- The history ----

namespace {
EditHistory::Hooks g_hooks;
} // namespace

EditHistory &EditHistory::current() {
    static EditHistory history;
    return history;
}

Plot &EditHistory::plot() {
    return Plot::current();
}

void EditHistory::setHooks(Hooks hooks) {
    installOnce<Hooks>();
    g_hooks = std::move(hooks);
}

const EditHistory::Hooks &EditHistory::hooks() {
    return g_hooks;
}

EditHistory::Shown EditHistory::takeShown() {
    return std::exchange(g_shown, Shown{});
}

QUndoStack &EditHistory::stack() {
    if (!stack_) {
        stack_ = std::make_unique<QUndoStack>();
        // Each step keeps the plot before and after it (pictures shared): a bound keeps a long
        // day's work on a large plot from growing without end.
        stack_->setUndoLimit(kUndoSteps);
    }
    return *stack_;
}

void EditHistory::add(Entry e) {
    if (depth_ > 0) {
        open_.insert(open_.end(), carry_.begin(), carry_.end());
        carry_.clear();
        open_.push_back(std::move(e));
        return;
    }
    Step step = std::move(carry_);
    carry_.clear();
    step.push_back(std::move(e));
    pushStep(std::move(step));
}

void EditHistory::pushStep(Step step) {
    finishMoves(step);
    stairsFollow(step);
    ++pushes_;
    ++edits_;
    stack().push(new ItemStep(std::move(step)));
}

PlotStep *EditHistory::lastStep() {
    QUndoStack &s = stack();
    if (s.index() == 0 || s.index() != s.count())
        return nullptr;
    return const_cast<PlotStep *>(static_cast<const PlotStep *>(s.command(s.index() - 1)));
}

void EditHistory::pushChange(SharedSnapshot before, SharedSnapshot after, bool textOnly) {
    stack().push(new PlotChange(std::move(before), std::move(after), textOnly));
}

void EditHistory::clear() {
    open_.clear();
    depth_ = 0;
    carry_.clear();
    moves_ = 0;
    pushes_ = 0;
    ++edits_; // a plot without a history is a plot to look at anew
    stack().clear();
    g_shown = {}; // a new plot is shown whole
}

void EditHistory::markClean() {
    stack().setClean();
}

QStringList EditHistory::culprit() {
    QStringList out;
    QUndoStack &s = stack();
    for (int i = 0; i < s.index(); ++i)
        out << static_cast<const PlotStep *>(s.command(i))->names();
    return out;
}

QStringList EditHistory::suspect() {
    QStringList out;
    QUndoStack &s = stack();
    for (int i = s.count() - 1; i >= s.index(); --i)
        out << static_cast<const PlotStep *>(s.command(i))->names();
    return out;
}

void EditHistory::beginEdit() {
    if (depth_ == 0)
        open_.clear();
    ++depth_;
}

void EditHistory::endEdit() {
    if (depth_ <= 0 || --depth_ > 0)
        return;
    if (!open_.empty())
        pushStep(std::move(open_));
    open_.clear();
}

void EditHistory::recordMove(const InstrumentPtr &item) {
    add(Entry{Kind::Moved, item, item->label, -1, ItemState::of(*item, indexOf(item))});
}

void EditHistory::recordAdd(const InstrumentPtr &item) {
    add(Entry{Kind::Added, item, item->label, -1});
}

void EditHistory::recordRemove(const InstrumentPtr &item, int index, bool withNext) {
    Entry e{Kind::Removed, item, QString(), index};
    if (withNext)
        carry_.push_back(std::move(e));
    else
        add(std::move(e));
}

EditHistory::States EditHistory::statesOf(const std::vector<InstrumentPtr> &items) const {
    States out;
    for (const InstrumentPtr &item : items)
        if (const int at = item ? indexOf(item) : -1; at >= 0)
            out.emplace_back(item, ItemState::of(*item, at));
    return out;
}

bool EditHistory::recordChanges(const States &before) {
    bool any = false;
    beginEdit();
    for (const auto &[item, then] : before) {
        const int at = indexOf(item);
        if (at < 0)
            continue;
        ItemState now = ItemState::of(*item, at);
        if (now.sameAs(then))
            continue;
        if (now.left != then.left || now.top != then.top) {
            // A command that moved the item: its lock rules keep it where it went.
            LockRules::followPlace(*item, stageSize());
            now = ItemState::of(*item, at);
        }
        add(Entry{Kind::Changed, item, item->label, -1, then, std::move(now)});
        any = true;
    }
    endEdit();
    return any;
}

bool EditHistory::changeItems(const std::vector<InstrumentPtr> &items, const std::function<void()> &change) {
    const States before = statesOf(items);
    change();
    return recordChanges(before);
}

bool EditHistory::canUndo() {
    return stack().canUndo();
}

bool EditHistory::canRedo() {
    return stack().canRedo();
}

// A step that finds nothing left to change is passed over, so that one Undo always shows.
bool EditHistory::undoLast() {
    QUndoStack &s = stack();
    while (s.canUndo()) {
        const auto *step = static_cast<const PlotStep *>(s.command(s.index() - 1));
        s.undo();
        ++moves_;
        if (step->tookEffect())
            return true;
    }
    return false;
}

bool EditHistory::redoLast() {
    QUndoStack &s = stack();
    while (s.canRedo()) {
        const auto *step = static_cast<const PlotStep *>(s.command(s.index()));
        s.redo();
        ++moves_;
        if (step->tookEffect())
            return true;
    }
    return false;
}
