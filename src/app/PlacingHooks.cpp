#include "app/PlacingHooks.h"

namespace {
struct Table {
    PlacingHooks::Hooks palettes;
    Hook<void()> accessibleFollower;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

void PlacingHooks::install(Hooks h) {
    table().palettes = std::move(h);
}

const PlacingHooks::Hooks &PlacingHooks::hooks() {
    return table().palettes;
}

QString PlacingHooks::annex() {
    return table().palettes.annex();
}

void PlacingHooks::armedChanged() {
    table().palettes.armed();
    table().palettes.textFollows();
    table().accessibleFollower();
}

void PlacingHooks::setAccessibleFollower(Hook<void()> follow) {
    table().accessibleFollower = std::move(follow);
}
