#include "app/StageView.h"

#include "platform/Hook.h"

#include <stdexcept>

namespace {
// Set by the window's own code; function-local, so that it may be set before anything else
// runs.
struct Table {
    Hook<StageView *()> existing;
    Hook<StageView *()> make;
    Hook<void()> release;
    Hook<void()> made;
    Hook<void()> resizeStarts, resizeEnds;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

void StageView::setOnMade(std::function<void()> made) {
    table().made = std::move(made);
}

void StageView::setOnResized(std::function<void()> starts, std::function<void()> ends) {
    table().resizeStarts = std::move(starts);
    table().resizeEnds = std::move(ends);
}

void StageView::reportMade() {
    table().made();
}

void StageView::reportResize(bool ends) {
    (ends ? table().resizeEnds : table().resizeStarts)();
}

void StageView::setAccess(std::function<StageView *()> existing, std::function<StageView &()> make) {
    table().existing = std::move(existing);
    table().make = [make = std::move(make)] { return &make(); };
    PlotScreen::setAccess([] { return static_cast<PlotScreen *>(StageView::existing()); });
}

void StageView::setRelease(std::function<void()> release) {
    table().release = std::move(release);
}

void StageView::release() {
    table().release();
}

StageView *StageView::existing() {
    return table().existing();
}

StageView &StageView::instance() {
    if (!table().make)
        throw std::logic_error("no stage window can be made in this program");
    return *table().make();
}

QWidget *StageView::existingWidget() {
    StageView *view = existing();
    return view ? &view->widget() : nullptr;
}
