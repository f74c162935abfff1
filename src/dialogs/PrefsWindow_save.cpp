// The Preferences window's Save: the choices take effect in the running program, the stage
// window is laid out for the new input-list band, and four settings go into the store.
#include "dialogs/PrefsWindow.h"

#include "app/DrawingTools.h"
#include "app/InputListHooks.h"
#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "catalogue/Catalogue.h"
#include "library/PrefsMessages.h"
#include "library/PrefsWrites.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "plot/EditHistory.h"
#include "plot/StageArea.h"
#include "plot/StageItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QTextDocument>
#include <cmath>
#include <optional>
#include <tuple>

namespace {
struct Layout {
    bool listOff, eightLines, useSubcolumns;
};

// A size in a "Show as" field as the plot keeps it: a whole number (a floor's own size, which
// fills the fields, may have decimals: it is taken to the nearest whole number, as the plot
// will keep it); nothing when it is empty, not a number, or not at least 1.
std::optional<std::int32_t> shownSize(const QString &text) {
    return StageArea::wholeSize(text);
}
} // namespace

void PrefsWindow::setRecentLimit(RecentLimit link) {
    recentLimit_ = std::move(link);
}

void PrefsWindow::onSaveClicked() {
    // A size to show that is missing or 0 would label the stage "0' X 0'": refused before
    // anything changes, and the window stays open.
    const bool showAs = CheckBoxAs->isChecked() && CheckBoxAs->isEnabled();
    const std::optional<std::int32_t> width = shownSize(showAsWidthField->text());
    const std::optional<std::int32_t> depth = shownSize(showAsDepthField->text());
    if (showAs && (!width || !depth)) {
        Dialogs::message(this,
                         QStringLiteral("Please enter a stage width and depth greater than 0 to show."));
        return;
    }
    // 1.-2. Units and the selection colour.
    prefs_.metric = buttonMetric->isChecked();
    unit = prefs_.metric ? QStringLiteral("m.") : QStringLiteral("'");
    prefs_.selectColor = buttonblue->isChecked()  ? QColor(0, 0, 255)
                         : buttonRed->isChecked() ? QColor(255, 0, 0)
                                                  : QColor(0, 0, 0);
    // 3.-4. The input-list layout, and the stage laid out for it.
    const Layout layout = ButtonList->isChecked()  ? Layout{true, false, false}
                          : button48->isChecked()  ? Layout{false, true, false}
                          : buttonsub->isChecked() ? Layout{false, false, true}
                                                   : Layout{false, false, false};
    const int bandBefore = plot_.bandHeight();
    document_.history.noteEdit();
    plot_.listOff = layout.listOff;
    plot_.listEightLines = layout.eightLines;
    plot_.listSubcolumns = layout.useSubcolumns;
    if (StageView *stage = StageView::existing())
        stage->layOutForBand(bandBefore);
    // 5. The stage-size label.
    StageView *w = StageView::existing();
    plot_.sizeLabelShown = CheckBoxShow->isChecked();
    if (w && !plot_.sizeLabelShown)
        w->hideSizeLabel();
    if (showAs) {
        const bool floor = floorSizeKnown();
        // The plot keeps whole numbers of its size shown, and the label shows just those.
        plot_.shownWidth = *width;
        plot_.shownDepth = *depth;
        const QString widthText = QString::number(*width), depthText = QString::number(*depth);
        // A floor's size stays in the unit it was given in, and the fields showed that unit;
        // the user's own size takes the unit in force.
        const bool metric = floor ? plot_.floorSizeMetric : prefs_.metric;
        // The floor in use takes the size the user gives it.
        if (w && plot_.hasFloor) {
            plot_.floorSizeWidth = widthText;
            plot_.floorSizeDepth = depthText;
            plot_.floorSizeMetric = metric;
        }
        if (w) {
            plot_.showAs = true;
            plot_.userSizeText = StageArea::labelText(widthText, depthText, metric);
            w->do_usersize();
        }
    } else if (w) {
        plot_.showAs = false;
        w->do_measure();
    }
    // 6. The free-text input list goes onto the stage again.
    if (w && plot_.freeTextListInUse()) {
        InputListHooks::hooks().writeList();
    } else if (w && plot_.listOff && plot_.sizeLabelShown) {
        w->placeSizeLabelAtBottom();
    }
    // 7. The Open Recent limit: the list is cut to it now, and it holds at the next start.
    if (recentLimit_.apply)
        recentLimit_.apply(recent50Button->isChecked() ? 50 : recent25Button->isChecked() ? 25 : 10);
    // 8. The store. When it cannot be written the user is told, and the window stays open
    // with the choices so that Save can be tried again.
    // Scaling that a plot's floor switched on for that plot alone is no preference of the user's.
    const bool sts = stsChosen_ ? prefs_.scaleToStage : prefs_.scaleToStageStored;
    if (PrefsWrites::writeSettings(prefs_.metric, sts, plot_.listEightLines, plot_.listSubcolumns,
                                   plot_.listOff, prefs_.selectColor)) {
        prefs_.scaleToStageStored = sts;
        stsChosen_ = false;
        if (w && plot_.gridShown)
            w->do_grid(toInt32(plot_.gridStep));
        if (w && !w->isDrawing())
            DrawingTools::hideToolbar();
        close();
    } else {
        PrefsMessages::reportWriteFailure(this,
                                          QStringLiteral("Your preferences could not be saved. They are in "
                                                         "effect until you quit, and this window stays open "
                                                         "so that you can try again."));
    }
    // 9.
    if (w) {
        CanvasWindow::of(*w).widget().update();
        w->repaintStage();
    }
}
