// Recording actions as Undo steps and taking them back and forward. Every named entry of a
// step stands for one name on `culprit` (or, once undone, on `suspect`), so the two lists and
// the steps stay in step; names that arrive on `culprit` without a step become steps of
// their own, and steps whose names the list no longer holds (a cleared plot) are forgotten.
// A command that changes items where they stand keeps each item's state before and after;
// Undo and Redo put back only the fields it changed, so whatever else happened to the item
// in between stays.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/ViewDictionary.h"

#include <algorithm>

using Kind = EditHistory::Kind;
using Entry = EditHistory::Entry;
using Step = EditHistory::Step;

namespace {

int indexOf(const InstrumentPtr &item) {
    const auto &items = G.stage_items;
    const auto it = std::find(items.begin(), items.end(), item);
    return it == items.end() ? -1 : int(it - items.begin());
}

// The topmost item of that name (names compare without regard to case).
int topmostNamed(const QString &name) {
    const auto &items = G.stage_items;
    for (int i = int(items.size()) - 1; i >= 0; --i)
        if (items[std::size_t(i)] && items[std::size_t(i)]->nom.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// Keeps `steps` to the longest run whose names `names` holds from its start, in order, and
// turns the names beyond that run into steps of one entry each.
void matchNames(std::vector<Step> &steps, const QStringList &names) {
    qsizetype k = 0;
    std::size_t kept = 0;
    for (; kept < steps.size(); ++kept) {
        qsizetype at = k;
        bool same = true;
        for (const Entry &e : steps[kept]) {
            if (!EditHistory::named(e))
                continue;
            if (at >= names.size() || names[at] != e.name) {
                same = false;
                break;
            }
            ++at;
        }
        if (!same)
            break;
        k = at;
    }
    steps.resize(kept);
    for (; k < names.size(); ++k)
        steps.push_back(Step{Entry{Kind::ByName, nullptr, names[k], -1}});
}

void sync(StageWindow &w) {
    if (w.history.depth > 0)
        return;
    const std::size_t before = w.history.undo.size();
    matchNames(w.history.undo, w.culprit);
    if (w.history.undo.size() < before && w.culprit.isEmpty()) {
        // The list was cleared with its plot: nothing of the old plot can come back.
        w.history.redo.clear();
        w.suspect.clear();
    }
    matchNames(w.history.redo, w.suspect);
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
    h.undo.push_back(std::move(step));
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
    case Kind::ByName:
        return topmostNamed(e.name) >= 0;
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
    case Kind::ByName: {
        const int i = topmostNamed(e.name);
        return i >= 0 && !G.stage_items[std::size_t(i)]->next_x.empty();
    }
    case Kind::Changed:
        return indexOf(e.item) >= 0;
    }
    return false;
}

bool anyOf(const Step &s, bool (*pred)(const Entry &)) { return std::any_of(s.begin(), s.end(), pred); }

void takeOut(StageWindow &w, const InstrumentPtr &item, int index) {
    G.stage_items.erase(G.stage_items.begin() + index);
    w.Canvas1->update(item->box());
    w.was = true;
}

void putBack(StageWindow &w, const InstrumentPtr &item, int index) {
    auto &items = G.stage_items;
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
// its old place in the drawing order when the step moved it there. Scale to Stage keeps the
// item's picture as the view under its label, so the view follows the picture back and forth.
void setState(StageWindow &w, const Entry &e, const ItemState &target, const ItemState &other) {
    instrument &item = *e.item;
    w.Canvas1->update(item.box());
    ItemState::patch(item, target, other);
    if (target.order != other.order) {
        auto &items = G.stage_items;
        items.erase(items.begin() + indexOf(e.item));
        items.insert(items.begin() + std::clamp(target.order, 0, int(items.size())), e.item);
    }
    if (target.scaled != other.scaled)
        if (App *app = App::instance(); app && app->the_dic)
            app->the_dic->set(item.nom, item.p);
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
    case Kind::ByName: {
        const int i = topmostNamed(e.name);
        const InstrumentPtr item = G.stage_items[std::size_t(i)];
        if (item->last_x.empty() || item->last_y.empty()) {
            takeOut(w, item, i);
            return Entry{Kind::Added, item, e.name, i};
        }
        Entry back{Kind::Moved, item, e.name, -1};
        back.after = ItemState::of(*item, i);
        item->do_undo(i);
        return back;
    }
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
        e.item->do_redo(); // puts the name back on `culprit`
        setLocks(*e.item, e.after);
        return again;
    }
    case Kind::Added:
        putBack(w, e.item, e.index);
        w.culprit.append(e.name);
        return e;
    case Kind::Removed: {
        const int i = indexOf(e.item);
        takeOut(w, e.item, i);
        return Entry{Kind::Removed, e.item, QString(), i};
    }
    case Kind::ByName: {
        const InstrumentPtr item = G.stage_items[std::size_t(topmostNamed(e.name))];
        item->do_redo();
        return Entry{Kind::Moved, item, item->nom, -1};
    }
    case Kind::Changed:
        setState(w, e, e.after, e.before);
        w.culprit.append(e.name);
        return e;
    }
    return {};
}

qsizetype namesIn(const Step &s) { return std::count_if(s.begin(), s.end(), EditHistory::named); }

} // namespace

void StageWindow::beginEdit() {
    if (history.depth == 0) {
        sync(*this);
        history.open.clear();
    }
    ++history.depth;
}

void StageWindow::endEdit() {
    if (history.depth <= 0 || --history.depth > 0)
        return;
    if (!history.open.empty())
        history.undo.push_back(std::move(history.open));
    history.open.clear();
}

void StageWindow::recordMove(const InstrumentPtr &item) {
    sync(*this);
    culprit.append(item->nom);
    item->last_x.push_back(item->left);
    item->last_y.push_back(item->top);
    add(*this, Entry{Kind::Moved, item, item->nom, -1, ItemState::of(*item, indexOf(item))});
}

void StageWindow::recordAdd(const InstrumentPtr &item) {
    sync(*this);
    culprit.append(item->nom);
    add(*this, Entry{Kind::Added, item, item->nom, -1});
}

void StageWindow::recordRemove(const InstrumentPtr &item, int index, bool withNext) {
    sync(*this);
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
        culprit.append(item->nom);
        add(*this, Entry{Kind::Changed, item, item->nom, -1, then, std::move(now)});
        any = true;
    }
    endEdit();
    return any;
}

bool StageWindow::canUndo() {
    if (drawing)
        return whichdraw.size() > 1;
    sync(*this);
    return std::any_of(history.undo.begin(), history.undo.end(),
                       [](const Step &s) { return anyOf(s, canTakeBack); });
}

bool StageWindow::canRedo() {
    if (drawing)
        return lastdraw.size() > 1;
    sync(*this);
    return std::any_of(history.redo.begin(), history.redo.end(),
                       [](const Step &s) { return anyOf(s, canBringBack); });
}

bool EditSteps::undoLast(StageWindow &w) {
    sync(w);
    EditHistory &h = w.history;
    while (!h.undo.empty()) {
        const Step step = std::move(h.undo.back());
        h.undo.pop_back();
        w.culprit.remove(w.culprit.size() - namesIn(step), namesIn(step));
        Step back;
        for (auto e = step.rbegin(); e != step.rend(); ++e)
            if (Entry done = takeBack(w, *e); done.item)
                back.insert(back.begin(), std::move(done));
        if (back.empty())
            continue; // everything it changed has left the plot since
        for (const Entry &e : back)
            if (EditHistory::named(e))
                w.suspect.append(e.name);
        h.redo.push_back(std::move(back));
        ++h.moves;
        return true;
    }
    return false;
}

bool EditSteps::redoLast(StageWindow &w) {
    sync(w);
    EditHistory &h = w.history;
    while (!h.redo.empty()) {
        const Step step = std::move(h.redo.back());
        h.redo.pop_back();
        w.suspect.remove(w.suspect.size() - namesIn(step), namesIn(step));
        Step again;
        for (const Entry &e : step)
            if (Entry done = bringBack(w, e); done.item)
                again.push_back(std::move(done));
        if (again.empty())
            continue;
        h.undo.push_back(std::move(again));
        ++h.moves;
        return true;
    }
    return false;
}
