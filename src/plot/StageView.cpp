/*
 * Reaches the stage window through two registered callbacks, one finding it and one supplying it
 * on demand. Before setAccess runs, existing and existingWidget give null, while instance throws.
 */
#include "plot/StageView.h"

#include <stdexcept>

namespace {
// Function-local, so that the window's registration may run during static initialisation.
std::function<StageView *()> &existingAccess() {
    static std::function<StageView *()> access;
    return access;
}
std::function<StageView &()> &makeAccess() {
    static std::function<StageView &()> access;
    return access;
}
} // namespace

void StageView::setAccess(std::function<StageView *()> existing, std::function<StageView &()> make) {
    existingAccess() = std::move(existing);
    makeAccess() = std::move(make);
}

StageView *StageView::existing() {
    // Calling an empty std::function throws, so an unregistered lookup is answered with null here.
    return existingAccess() ? existingAccess()() : nullptr;
}

StageView &StageView::instance() {
    if (!makeAccess())
        throw std::logic_error("no stage window can be made in this program");
    return makeAccess()();
}

QWidget *StageView::existingWidget() {
    StageView *view = existing();
    return view ? &view->widget() : nullptr;
}
