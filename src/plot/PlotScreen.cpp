/*
 * Returns whatever plot screen the registered hook gives at each call, keeping no pointer to it
 * here.
 */
#include "plot/PlotScreen.h"

namespace {
struct Table {
    Hook<PlotScreen *()> existing;
};
Table &table() {
    return hookTable<Table>();
}
} // namespace

PlotScreen *PlotScreen::existing() {
    return table().existing();
}

void PlotScreen::setAccess(Hook<PlotScreen *()> existing) {
    installOnce<Table>();
    table().existing = std::move(existing);
}
