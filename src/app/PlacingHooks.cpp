/*
 * Keeps the hooks of the two palettes and the accessibility follower in one table, each set by its
 * own call, and passes armed changes to all three in a fixed order.
 */
#include "app/PlacingHooks.h"

namespace {
struct Table {
    PlacingHooks::LoadIn loadIn;
    PlacingHooks::Text text;
    Hook<void()> accessibleFollower;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

void PlacingHooks::install(LoadIn h) {
    installOnce<LoadIn>();
    table().loadIn = std::move(h);
}

void PlacingHooks::install(Text h) {
    installOnce<Text>();
    table().text = std::move(h);
}

// Refers to the table's own entry, so a reference taken before install(Text) shows the hooks set
// later.
const PlacingHooks::Text &PlacingHooks::text() {
    return table().text;
}

QString PlacingHooks::annex() {
    return table().loadIn.annex();
}

void PlacingHooks::armedChanged() {
    table().loadIn.armed();
    table().text.textFollows();
    table().accessibleFollower();
}

void PlacingHooks::setAccessibleFollower(Hook<void()> follow) {
    table().accessibleFollower = std::move(follow);
}
