/*
 * Builds a table of callbacks over whichever edit history is current when each one runs, and hands
 * it to PlotState, which can then snapshot the plot and tie those snapshots to history steps.
 */
#include "program/StageHistoryHooks.h"

#include "document/PlotState.h"
#include "plot/EditHistory.h"
#include "plot/Plot.h"
#include "plot/PlotHistory.h"
#include "plot/PlotSnapshot.h"

namespace {
EditHistory &history() {
    return EditHistory::current();
}
} // namespace

void connectStageHistory() {
    PlotState::StageHistory h;
    h.moves = [] { return history().moves(); };
    h.pushes = [] { return history().pushes(); };
    h.snapshot = [](const PlotSnapshot *previous) {
        return std::make_shared<const PlotSnapshot>(PlotSnapshot::of(Plot::current(), previous));
    };
    h.sameItems = [](const PlotSnapshot &a, const PlotSnapshot &b) { return a.sameItems(b); };
    // False means the history has no last step; both snapshots are then let go unused.
    h.attachToLastStep = [](SharedSnapshot before, SharedSnapshot after) {
        PlotStep *last = history().lastStep();
        if (last)
            last->attachPlot(std::move(before), std::move(after));
        return last != nullptr;
    };
    // False covers two cases: there is no last step, or extendTo on that step returned false.
    h.extendLastStep = [](SharedSnapshot after) {
        PlotStep *last = history().lastStep();
        return last && last->extendTo(std::move(after));
    };
    h.pushChange = [](SharedSnapshot before, SharedSnapshot after, bool textOnly) {
        history().pushChange(std::move(before), std::move(after), textOnly);
    };
    h.markClean = [] { history().markClean(); };
    PlotState::connectHistory(std::move(h));
}
