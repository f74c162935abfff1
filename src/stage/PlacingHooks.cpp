/*
 * Keeps one program-wide set of callbacks, empty until installed, and calls those that are set.
 */
#include "stage/PlacingHooks.h"

#include "stage/StageAccessible.h"

namespace {
PlacingHooks::Hooks &store() {
    static PlacingHooks::Hooks h;
    return h;
}
} // namespace

void PlacingHooks::install(Hooks h) { store() = std::move(h); }
const PlacingHooks::Hooks &PlacingHooks::hooks() { return store(); }

QString PlacingHooks::annex() { return store().annex ? store().annex() : QString(); }

void PlacingHooks::armedChanged() {
    if (store().armed)
        store().armed();
    if (store().textFollows)
        store().textFollows();
    // Runs last, after both callbacks, and even when neither is set.
    StageAccessible::armedChanged();
}
