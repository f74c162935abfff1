// Recording actions as Undo steps and taking them back and forward. An action on items
// records an entry per item; the entries recorded between beginEdit and endEdit (or one
// recorded outside them) become one step on the window's undo stack. A command that changes
// items where they stand keeps each item's state before and after; Undo and Redo put back
// only the fields it changed, so whatever else happened to the item in between stays.
#include "stage/StageWindow.h"

#include "app/Globals.h"
#include "stage/PlotHistory.h"

#include <QUndoStack>

#include <algorithm>

using Kind = EditHistory::Kind;
using Entry = EditHistory::Entry;
using Step = EditHistory::Step;

namespace {

int indexOf(const InstrumentPtr &item) {
    const auto &items = Plot::current().items;
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : int(it - items.begin());
}

void add(StageWindow &w, Entry e) {
    EditHistory &h = w.history;
    if (h.depth > 0) {
        h.open.insert(h.open.end(), h.carry.begin(), h.carry.end());
        h.carry.clear();
        h.open.push_back(std::move(e));
        return;
    }
    Step step = std::move(h.carry);
    h.carry.clear();
    step.push_back(std::move(e));
    w.pushStep(std::move(step));
}

bool canTakeBack(const Entry &e) {
    switch (e.kind) {
    case Kind::Moved: {
        return indexOf(e.item) >= 0 && !e.item->last_x.empty() && !e.item->last_y.empty();
    }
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
        return indexOf(e.item) >= 0 && !e.item->next_x.empty() && !e.item->next_y.empty();
    case Kind::Added:
        return e.item && indexOf(e.item) < 0;
    case Kind::Removed:
        return indexOf(e.item) >= 0;
    case Kind::Changed:
        return indexOf(e.item) >= 0;
    }
    return false;
}

void takeOut(StageWindow &w, const InstrumentPtr &item, int index) {
    Plot::current().items.erase(Plot::current().items.begin() + index);
    w.Canvas1->update(item->box());
    w.noteItemsTouched();
}

void putBack(StageWindow &w, const InstrumentPtr &item, int index) {
    auto &items = Plot::current().items;
    const int at = std::clamp(index, 0, int(items.size()));
    items.insert(items.begin() + at, item);
    w.Canvas1->update(item->box());
}

// A move puts back the item's lock values with its place: the values a gesture left them at,
// which Undo and Redo would otherwise leave as the last gesture set them.
void setLocks(instrument &item, const ItemState &s) {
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

// Puts a changed item into the `target` state in every field the step changed, and back in
// its old place in the drawing order when the step moved it there.
void setState(StageWindow &w, const Entry &e, const ItemState &target, const ItemState &other) {
    instrument &item = *e.item;
    w.Canvas1->update(item.box());
    ItemState::patch(item, target, other);
    if (target.order != other.order) {
        auto &items = Plot::current().items;
        items.erase(items.begin() + indexOf(e.item));
        items.insert(items.begin() + std::clamp(target.order, 0, int(items.size())), e.item);
    }
    w.Canvas1->update(item.box());
}

// Takes back one entry; returns the entry that brings it back again (an empty item when
// nothing was taken back).
Entry takeBack(StageWindow &w, const Entry &e) {
    if (!canTakeBack(e))
        return {};
    switch (e.kind) {
    case Kind::Moved: {
        const int i = indexOf(e.item);
        Entry back = e;
        back.after = ItemState::of(*e.item, i);
        e.item->do_undo(i);
        setLocks(*e.item, e.before);
        return back;
    }
    case Kind::Added: {
        const int i = indexOf(e.item);
        takeOut(w, e.item, i);
        return Entry{Kind::Added, e.item, e.name, i};
    }
    case Kind::Removed:
        putBack(w, e.item, e.index);
        return e;
    case Kind::Changed:
        setState(w, e, e.before, e.after);
        return e;
    }
    return {};
}

Entry bringBack(StageWindow &w, const Entry &e) {
    if (!canBringBack(e))
        return {};
    switch (e.kind) {
    case Kind::Moved: {
        Entry again = e;
        again.before = ItemState::of(*e.item, indexOf(e.item));
        e.item->do_redo();
        setLocks(*e.item, e.after);
        return again;
    }
    case Kind::Added:
        putBack(w, e.item, e.index);
        return e;
    case Kind::Removed: {
        const int i = indexOf(e.item);
        takeOut(w, e.item, i);
        return Entry{Kind::Removed, e.item, QString(), i};
    }
    case Kind::Changed:
        setState(w, e, e.after, e.before);
        return e;
    }
    return {};
}

} // namespace

// ---- The steps on the stack ----

bool PlotStep::plotBack(bool undo) {
    if (!plot_)
        return false;
    (undo ? plot_->first : plot_->second)->restore(w_);
    return true;
}

void ItemStep::undo() {
    Step back;
    if (!gone_)
        for (auto e = step_.rbegin(); e != step_.rend(); ++e)
            if (Entry done = takeBack(w_, *e); done.item)
                back.insert(back.begin(), std::move(done));
    // Nothing to take back: everything the step changed has left the plot since.
    gone_ = back.empty();
    if (!gone_)
        step_ = std::move(back);
    effect_ = plotBack(true) || !gone_;
}

void ItemStep::redo() {
    if (firstRedo())
        return;
    Step again;
    if (!gone_)
        for (const Entry &e : step_)
            if (Entry done = bringBack(w_, e); done.item)
                again.push_back(std::move(done));
    gone_ = again.empty();
    if (!gone_)
        step_ = std::move(again);
    effect_ = plotBack(false) || !gone_;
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
    before_->restore(w_);
}

void PlotChange::redo() {
    if (firstRedo())
        return;
    sealed_ = true;
    after_->restore(w_);
}

bool PlotChange::mergeWith(const QUndoCommand *other) {
    const auto *next = dynamic_cast<const PlotChange *>(other);
    if (!next || !next->textOnly_ || !textOnly_ || sealed_)
        return false;
    after_ = next->after_;
    return true;
}

// ---- The window's side ----

QUndoStack &StageWindow::undoStack() {
    if (!undo_stack_) {
        undo_stack_ = new QUndoStack(this);
        // Each step keeps the plot before and after it (pictures shared): a bound keeps a long
        // day's work on a large plot from growing without end.
        undo_stack_->setUndoLimit(kUndoSteps);
    }
    return *undo_stack_;
}

void StageWindow::pushStep(EditHistory::Step step) {
    ++history.pushes;
    undoStack().push(new ItemStep(*this, std::move(step)));
}

PlotStep *StageWindow::lastStep() {
    QUndoStack &stack = undoStack();
    if (stack.index() == 0 || stack.index() != stack.count())
        return nullptr;
    return const_cast<PlotStep *>(static_cast<const PlotStep *>(stack.command(stack.index() - 1)));
}

void StageWindow::pushChange(SharedSnapshot before, SharedSnapshot after, bool textOnly) {
    undoStack().push(new PlotChange(*this, std::move(before), std::move(after), textOnly));
}

void StageWindow::clearHistory() {
    history = EditHistory();
    undoStack().clear();
}

void StageWindow::markHistoryClean() { undoStack().setClean(); }

QStringList StageWindow::culprit() {
    QStringList out;
    QUndoStack &stack = undoStack();
    for (int i = 0; i < stack.index(); ++i)
        out << static_cast<const PlotStep *>(stack.command(i))->names();
    return out;
}

QStringList StageWindow::suspect() {
    QStringList out;
    QUndoStack &stack = undoStack();
    for (int i = stack.count() - 1; i >= stack.index(); --i)
        out << static_cast<const PlotStep *>(stack.command(i))->names();
    return out;
}

void StageWindow::beginEdit() {
    if (history.depth == 0)
        history.open.clear();
    ++history.depth;
}

void StageWindow::endEdit() {
    if (history.depth <= 0 || --history.depth > 0)
        return;
    if (!history.open.empty())
        pushStep(std::move(history.open));
    history.open.clear();
}

void StageWindow::recordMove(const InstrumentPtr &item) {
    item->last_x.push_back(item->left);
    item->last_y.push_back(item->top);
    add(*this, Entry{Kind::Moved, item, item->nom, -1, ItemState::of(*item, indexOf(item))});
}

void StageWindow::recordAdd(const InstrumentPtr &item) { add(*this, Entry{Kind::Added, item, item->nom, -1}); }

void StageWindow::recordRemove(const InstrumentPtr &item, int index, bool withNext) {
    Entry e{Kind::Removed, item, QString(), index};
    if (withNext)
        history.carry.push_back(std::move(e));
    else
        add(*this, std::move(e));
}

EditHistory::States StageWindow::statesOf(const std::vector<InstrumentPtr> &items) const {
    EditHistory::States out;
    for (const InstrumentPtr &item : items)
        if (const int at = item ? indexOf(item) : -1; at >= 0)
            out.emplace_back(item, ItemState::of(*item, at));
    return out;
}

bool StageWindow::recordChanges(const EditHistory::States &before) {
    bool any = false;
    beginEdit();
    for (const auto &[item, then] : before) {
        const int at = indexOf(item);
        if (at < 0)
            continue;
        ItemState now = ItemState::of(*item, at);
        if (now.sameAs(then))
            continue;
        add(*this, Entry{Kind::Changed, item, item->nom, -1, then, std::move(now)});
        any = true;
    }
    endEdit();
    return any;
}

bool StageWindow::canUndo() {
    if (drawing)
        return plot.drawing.canUndo();
    return undoStack().canUndo();
}

bool StageWindow::canRedo() {
    if (drawing)
        return plot.drawing.canRedo();
    return undoStack().canRedo();
}

// A step that finds nothing left to change is passed over, so that one Undo always shows.
bool EditSteps::undoLast(StageWindow &w) {
    QUndoStack &stack = w.undoStack();
    while (stack.canUndo()) {
        const auto *step = static_cast<const PlotStep *>(stack.command(stack.index() - 1));
        stack.undo();
        ++w.history.moves;
        if (step->tookEffect())
            return true;
    }
    return false;
}

bool EditSteps::redoLast(StageWindow &w) {
    QUndoStack &stack = w.undoStack();
    while (stack.canRedo()) {
        const auto *step = static_cast<const PlotStep *>(stack.command(stack.index()));
        stack.redo();
        ++w.history.moves;
        if (step->tookEffect())
            return true;
    }
    return false;
}
