// The stage window's commands that dress the stage (curtain, wings, adjust, legs, stairs)
// and show its palettes, bound by item name in one table.
#include "app/App.h"
#include "app/Globals.h"
#include "app/LoadInHooks.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QWidget>

namespace {
// The load-in palette when it is open (it is built on top of the stage window).
QWidget *loadInPalette() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("LoadInWindow"))
            return w;
    return nullptr;
}
} // namespace

// ---- Curtain ----

bool StageWindow::CurtainBackdrop_Action() {
    if (plot.hasCurtain) {
        losecurtain();
    } else {
        plot.hasCurtain = true;
        MenuMarks::setChecked("CurtainBackdrop", true);
        dropcurtain();
    }
    return true;
}

bool StageWindow::CurtainWings_Action() {
    if (plot.hasWings) {
        plot.hasWings = false;
        MenuMarks::setChecked("CurtainWings", false);
        losewings();
        if (!plot.rightLegs.isNull())
            lose_legs();
    } else {
        plot.hasWings = true;
        MenuMarks::setChecked("CurtainWings", true);
        do_wings();
    }
    return true;
}

bool StageWindow::CurtainAdjust_Action() {
    if (adjust)
        lose_adjust();
    else
        do_adjust();
    return true;
}

// ---- Legs: the item's caption plus one is the count the strip is built with ----

namespace {
struct LegsRow {
    const char *item;
    int count;
};
constexpr LegsRow kLegs[] = {{"LegsThree", 4}, {"Legsfour", 5}, {"Legsfive", 6}, {"Legssix", 7}};
} // namespace

void StageWindow::markLegs() {
    for (const LegsRow &row : kLegs)
        MenuMarks::setChecked(row.item, !plot.rightLegs.isNull() && plot.legCount == row.count);
}

bool StageWindow::chooseLegs(int row) {
    const LegsRow &legs = kLegs[row];
    if (MenuMarks::checked(legs.item)) {
        MenuMarks::setChecked(legs.item, false);
        plot.rightLegs = Picture();
        do_wings();
    } else {
        for (const LegsRow &other : kLegs)
            MenuMarks::setChecked(other.item, false);
        MenuMarks::setChecked(legs.item, true);
        plot.legCount = legs.count;
        do_legs(plot.legCount, plot.hasWings);
    }
    return true;
}

bool StageWindow::LegsThree_Action() {
    return chooseLegs(0);
}
bool StageWindow::Legsfour_Action() {
    return chooseLegs(1);
}
bool StageWindow::Legsfive_Action() {
    return chooseLegs(2);
}
bool StageWindow::Legssix_Action() {
    return chooseLegs(3);
}

// ---- Stairs: locking them to the floor again records where they now stand ----

bool StageWindow::StairsUnlock_Action() {
    App &app = theApp();
    if (MenuMarks::checked("StairsUnlock")) {
        MenuMarks::setChecked("StairsUnlock", false);
        app.L2S = true;
        const std::vector<InstrumentPtr> items = Plot::current().items;
        for (const InstrumentPtr &item : items)
            if (item->stair)
                do_stepwise(item);
    } else {
        MenuMarks::setChecked("StairsUnlock", true);
        app.L2S = false;
    }
    return true;
}

// ---- Window menu ----

bool StageWindow::windowLoadIn_Action() {
    if (MenuMarks::checked("windowLoadIn")) {
        if (QWidget *palette = loadInPalette())
            palette->hide();
        MenuMarks::setChecked("windowLoadIn", false);
    } else {
        MenuMarks::setChecked("windowLoadIn", true);
        LoadInHooks::show();
    }
    return false;
}

bool StageWindow::WindowDrawWindow_Action() {
    do_setupwindow();
    return true;
}

// The dressing's own commands; the windows built on top of the stage bind theirs with the
// windows (the input list, riser and library commands, ...).
void StageWindow::bindDressingCommands() {
    bindCommands({
        {"CurtainBackdrop", &StageWindow::CurtainBackdrop_Action},
        {"CurtainWings", &StageWindow::CurtainWings_Action},
        {"CurtainAdjust", &StageWindow::CurtainAdjust_Action},
        {"LegsThree", &StageWindow::LegsThree_Action},
        {"Legsfour", &StageWindow::Legsfour_Action},
        {"Legsfive", &StageWindow::Legsfive_Action},
        {"Legssix", &StageWindow::Legssix_Action},
        {"StairsUnlock", &StageWindow::StairsUnlock_Action},
        {"windowLoadIn", &StageWindow::windowLoadIn_Action},
        {"WindowDrawWindow", &StageWindow::WindowDrawWindow_Action},
    });
}
