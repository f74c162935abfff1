// The stage window's commands that dress the stage (curtain, wings, adjust, legs, stairs)
// and show its palettes, bound by item name. The dressing's edits are the plot's
// (plot/Dressing.h); adjust mode and the palettes are the window's own.
#include "app/LoadInHooks.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuMarks.h"
#include "plot/EditHistory.h"
#include "plot/LockRules.h"
#include "plot/Relayout.h"
#include "stage/CurtainHandles.h"
#include "stage/ProgramHooks.h"
#include "stage/StageDressing.h"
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

// Window > Load In: the palette shown, or hidden while it is ticked.
bool toggleLoadIn() {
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
} // namespace

// Stairs > Unlock: locking the stairs to the floor again records where they now stand.
// Curtain > Adjust shows or hides the curtain's handles, which is no edit of the plot.
void StageWindow::bindDressingCommands() {
    using CommandDispatch::bindWindow;
    // The dressing moves the floor under the stairs (a curtain composed above it pushes it
    // down): stairs locked to the floor go with it, whether or not the stage grew for it, so
    // they keep the distances from its corner that a plot opened again measures.
    const auto stairsGoWithTheFloor = [this] {
        if (ProgramHooks::stairsFollowStage() && LockRules::floorHoldsItems(plot) &&
            !plot.backdrop.isNull()) {
            Relayout::stairsToFloor(plot, stageCanvas->size(), plot.bandHeight());
            stageCanvas->update();
        }
    };
    bindWindow(QStringLiteral("CurtainBackdrop"), [this, stairsGoWithTheFloor] {
        // Taken down, the curtain takes adjust mode's handles along (as the dressing shows).
        document.history.noteEdit();
        StageDressing::toggleCurtain(plot, *this, plot.bandHeight());
        stairsGoWithTheFloor();
        return true;
    });
    bindWindow(QStringLiteral("CurtainWings"), [this, stairsGoWithTheFloor] {
        document.history.noteEdit();
        StageDressing::toggleWings(plot, *this, plot.bandHeight());
        stairsGoWithTheFloor();
        return true;
    });
    bindWindow(QStringLiteral("CurtainAdjust"), [this] {
        if (curtainHandles->adjusting())
            curtainHandles->leave();
        else
            curtainHandles->adjust();
        return true;
    });
    for (const MenuMarks::LegsRow &row : MenuMarks::kLegs)
        bindWindow(QString::fromLatin1(row.item), [this, stairsGoWithTheFloor, count = row.count] {
            document.history.noteEdit();
            StageDressing::chooseLegs(plot, *this, plot.bandHeight(), count);
            stairsGoWithTheFloor();
            return true;
        });
    bindWindow(QStringLiteral("StairsUnlock"), [this] {
        if (!ProgramHooks::running())
            return true;
        const bool follow = MenuMarks::checked("StairsUnlock");
        ProgramHooks::setStairsFollowStage(follow);
        MenuMarks::setChecked("StairsUnlock", !follow);
        if (follow)
            document.history.edit(
                [&] { LockRules::recordStairDistances(plot, stageCanvas->size(), plot.bandHeight(), true); });
        return true;
    });
    bindWindow(QStringLiteral("windowLoadIn"), toggleLoadIn);
    bindWindow(QStringLiteral("WindowDrawWindow"), [this] {
        do_setupwindow();
        return true;
    });
}

// What the library, the dialogs and a document being read ask of the dressing: its steps as the
// stage runs them, for this window's canvas and list band.
void StageWindow::undress() {
    StageDressing::undress(plot, *this);
}

void StageWindow::hangLegs(int count) {
    StageDressing::hangLegs(plot, *this, plot.bandHeight(), count, true);
}
