/*
 * Forwards StageView's static calls to functions that the window's code installs in one table, so
 * nothing here needs the window's class. setAccess has to come before instance(), which throws
 * while no maker is installed.
 */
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
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

void StageView::setAccess(std::function<StageView *()> existing, std::function<StageView &()> make) {
    installOnce<Table>();
    table().existing = std::move(existing);
    table().make = [make = std::move(make)] { return &make(); };
}

void StageView::setRelease(std::function<void()> release) {
    // Release is declared but never defined: it serves only as a tag, distinct from the Table tag
    // that setAccess uses.
    struct Release;
    installOnce<Release>();
    table().release = std::move(release);
}

void StageView::release() {
    table().release();
}

StageView *StageView::existing() {
    return table().existing();
}

bool StageView::isOpen() {
    const StageView *view = existing();
    return view && view->opened_;
}

StageView &StageView::instance() {
    if (!table().make)
        throw std::logic_error("no stage window can be made in this program");
    return *table().make();
}
