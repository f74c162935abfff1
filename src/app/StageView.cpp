#include "app/StageView.h"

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
std::function<void()> &releaseAccess() {
    static std::function<void()> access;
    return access;
}
std::function<void()> &madeHook() {
    static std::function<void()> hook;
    return hook;
}
std::function<void()> &resizeHook(bool ends) {
    static std::function<void()> starts, done;
    return ends ? done : starts;
}
} // namespace

void StageView::setOnMade(std::function<void()> made) {
    madeHook() = std::move(made);
}

void StageView::setOnResized(std::function<void()> starts, std::function<void()> ends) {
    resizeHook(false) = std::move(starts);
    resizeHook(true) = std::move(ends);
}

void StageView::reportMade() {
    if (madeHook())
        madeHook()();
}

void StageView::reportResize(bool ends) {
    if (const auto &hook = resizeHook(ends))
        hook();
}

void StageView::setAccess(std::function<StageView *()> existing, std::function<StageView &()> make) {
    existingAccess() = std::move(existing);
    makeAccess() = std::move(make);
    PlotScreen::setAccess([] { return static_cast<PlotScreen *>(StageView::existing()); });
}

void StageView::setRelease(std::function<void()> release) {
    releaseAccess() = std::move(release);
}

void StageView::release() {
    if (releaseAccess())
        releaseAccess()();
}

StageView *StageView::existing() {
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
