// The Preferences window's Save: the choices take effect in the running program, the stage
// window is laid out for the new input-list band, and four settings go into the store.
#include "dialogs/PrefsWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "library/PrefsStore.h"
#include "library/PrefsWrites.h"
#include "platform/Dialogs.h"
#include "stage/DrawingTools.h"
#include "stage/InputListHooks.h"
#include "stage/StageArea.h"
#include "stage/StageWindow.h"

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

// A size typed into a "Show as" field, with a point or a comma before its decimals, as the
// label shows it ("9,10" is "9.1"); nothing when it is empty, not a number, or not above 0.
std::optional<QString> shownSize(const QString &typed) {
    bool ok = false;
    const double v = QString(typed.trimmed()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || !(v > 0))
        return std::nullopt;
    return QString::number(v);
}
} // namespace

// The stage window's label and drawing layer for the new band height.
void prefswindow::applyStageLayout() {
    StageWindow *w = StageWindow::existing();
    if (!w)
        return;
    const int height = w->Canvas1->height();
    if (!G.list_off) {
        w->StaticText1->move(w->StaticText1->x(), height - (G.band_height + 20));
        w->drawcanvas->resize(w->drawcanvas->width(), std::max(0, height - (G.band_height + 28)));
    } else {
        if (!w->plot.floor.isNull() && w->plot.floor.height() < w->minimumHeight())
            w->setMinimumHeight(std::max(w->plot.floor.height(), 576));
        w->drawcanvas->resize(w->drawcanvas->width(), height);
        w->StaticText1->move(w->StaticText1->x(), height - 22);
    }
    if (w->plot.hasWings) {
        if (w->plot.rightLegs.isNull()) {
            const Picture wing = Catalogue::picture(QStringLiteral("wingright.png"));
            if (!wing.isNull()) {
                w->plot.rightWing = Picture(wing.width(), std::max(1, height - G.band_height - 26));
                QPainter g(&w->plot.rightWing.edit());
                g.drawImage(QRect(0, 0, w->plot.rightWing.width(), w->plot.rightWing.height()), wing.image());
            }
            w->plot.leftWing.setTransparent(1);
            w->plot.rightWing.setTransparent(1);
        } else {
            w->do_legs(w->plot.legCount, true);
        }
    }
}

void prefswindow::PushButton1_Action() {
    App &app = theApp();
    // A size to show that is missing or 0 would label the stage "0' X 0'": refused before
    // anything changes, and the window stays open.
    const bool showAs = CheckBoxAs->isChecked() && CheckBoxAs->isEnabled();
    const std::optional<QString> width = shownSize(TextField1->text());
    const std::optional<QString> depth = shownSize(TextField2->text());
    if (showAs && (!width || !depth)) {
        Dialogs::message(this, QStringLiteral("Please enter a stage width and depth greater than 0 to show."));
        return;
    }
    // 1.-2. Units and the selection colour.
    G.metric = buttonMetric->isChecked();
    unit = G.metric ? QStringLiteral("m.") : QStringLiteral("'");
    G.select_color = buttonblue->isChecked() ? QColor(0, 0, 255) : buttonRed->isChecked() ? QColor(255, 0, 0)
                                                                                           : QColor(0, 0, 0);
    // 3.-4. The input-list layout, and the stage laid out for it.
    const Layout layout = ButtonList->isChecked() ? Layout{true, false, false}
                          : button48->isChecked() ? Layout{false, true, false}
                          : buttonsub->isChecked() ? Layout{false, false, true}
                                                   : Layout{false, false, false};
    G.list_off = layout.listOff;
    G.eight_lines = layout.eightLines;
    G.use_subcolumns = layout.useSubcolumns;
    G.band_height = bandHeightFor(G.list_off, G.eight_lines, G.use_subcolumns);
    applyStageLayout();
    // 5. The stage-size label.
    StageWindow *w = StageWindow::existing();
    G.show_size = CheckBoxShow->isChecked();
    if (w && !G.show_size)
        w->StaticText1->setVisible(false);
    if (showAs) {
        const bool floor = floorSizeKnown();
        // The plot keeps whole numbers of its size shown; the label keeps the decimals.
        app.showno1 = toInt32(std::round(width->toDouble()));
        app.showno2 = toInt32(std::round(depth->toDouble()));
        // A floor's size stays in the unit it was given in, and the fields showed that unit;
        // the user's own size takes the unit in force.
        const bool metric = floor ? app.s_metric : G.metric;
        // The floor in use takes the size the user gives it.
        if (w && w->plot.hasFloor) {
            app.s_width = *width;
            app.s_height = *depth;
            app.s_metric = metric;
        }
        if (w) {
            w->plot.showAs = true;
            w->plot.userSizeText = StageArea::labelText(*width, *depth, metric);
            w->do_usersize();
        }
    } else if (w) {
        w->plot.showAs = false;
        w->do_measure();
    }
    // 6. The free-text input list goes onto the stage again.
    if (w && !G.list_off && !G.use_subcolumns) {
        w->WriteList();
    } else if (w && G.list_off && G.show_size) {
        w->StaticText1->move(w->StaticText1->x(), w->Canvas1->height() - 20);
    }
    // 7. The Open Recent limit: the list is cut to it now, and it holds at the next start.
    app.applyRecentLimit(RadioButton50->isChecked() ? 50 : RadioButton25->isChecked() ? 25 : 10);
    // 8. The store. When it cannot be written the user is told, and the window stays open
    // with the choices so that Save can be tried again.
    // Scaling that a plot's floor switched on for that plot alone is no preference of the user's.
    const bool sts = stsChosen_ ? G.scale_to_stage : app.carry_sts;
    if (PrefsWrites::writeSettings(G.metric, sts, G.eight_lines, G.use_subcolumns, G.list_off, G.select_color)) {
        app.carry_sts = sts;
        if (w && w->plot.gridShown)
            w->do_grid(toInt32(w->plot.gridStep));
        if (w && !w->isDrawing())
            DrawingTools::hideToolbar();
        close();
    } else {
        PrefsStore::reportWriteFailure(this, QStringLiteral("Your preferences could not be saved. They are in "
                                                            "effect until you quit, and this window stays open "
                                                            "so that you can try again."));
    }
    // 9.
    if (w) {
        w->update();
        w->Canvas1->update();
    }
}
