/*
 * Holds the registered callbacks in function-local statics, built on first use, and calls them for
 * the placing code; a missing one is skipped.
 */
#include "plot/PlacingHooks.h"

namespace {
PlacingHooks::Hooks &store() {
    static PlacingHooks::Hooks h;
    return h;
}
std::function<void()> &accessibleFollower() {
    static std::function<void()> f;
    return f;
}
} // namespace

void PlacingHooks::install(Hooks h) {
    // Replaces the whole set: a hook left empty in `h` is empty afterwards.
    store() = std::move(h);
}
const PlacingHooks::Hooks &PlacingHooks::hooks() {
    return store();
}

QString PlacingHooks::annex() {
    return store().annex ? store().annex() : QString();
}

void PlacingHooks::armedChanged() {
    if (store().armed)
        store().armed();
    if (store().textFollows)
        store().textFollows();
    if (accessibleFollower())
        accessibleFollower()();
}

void PlacingHooks::setAccessibleFollower(std::function<void()> follow) {
    accessibleFollower() = std::move(follow);
}
