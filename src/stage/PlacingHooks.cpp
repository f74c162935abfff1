#include "stage/PlacingHooks.h"

namespace {
PlacingHooks::Hooks &store() {
    static PlacingHooks::Hooks h;
    return h;
}
} // namespace

void PlacingHooks::install(Hooks h) { store() = std::move(h); }
const PlacingHooks::Hooks &PlacingHooks::hooks() { return store(); }

QString PlacingHooks::annex() { return store().annex ? store().annex() : QString(); }
bool PlacingHooks::mon() { return store().mon ? store().mon() : false; }
bool PlacingHooks::takeImport() { return store().takeImport ? store().takeImport() : false; }
bool PlacingHooks::takeCustom() { return store().takeCustom ? store().takeCustom() : false; }
