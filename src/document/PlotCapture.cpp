#include "document/PlotCapture.h"
#include "plot/Plot.h"

#include "app/Globals.h"
#include "plot/ItemLabels.h"
#include "plot/StageView.h"
#include "plot/instrument.h"

namespace Doc {

PlotModel capturePlot(const StageView &w, const QString &name) {
    PlotModel p;
    p.version = QString::fromLatin1(kVersion);
    p.converted = w.plot.converted;
    p.width = w.plot.canvasSize.width();
    p.height = w.plot.canvasSize.height();
    p.drop = w.plot.hasCurtain;
    p.sides = w.plot.hasWings;
    // Text typed into the free-text list is part of the plot before it is written to the
    // stage, as the grid list's cells are: both lists' windows put each edit into it.
    p.listText = w.plot.listText;
    p.name = name;
    p.items.reserve(Plot::current().items.size());
    for (const InstrumentPtr &i : Plot::current().items) {
        if (!i)
            continue;
        // Selecting a note or a badged item marks it as not to be resized; the plot saves the mark
        // whether or not it was ever selected, so selecting it is no change of the plot.
        if (!i->ineligible && ineligibleName(i->nom)) {
            auto marked = std::make_shared<instrument>(*i);
            marked->ineligible = true;
            p.items.push_back(std::move(marked));
        } else {
            p.items.push_back(i);
        }
    }
    p.bf_is = w.plot.drawing.hasContent;
    p.legpic_r = w.plot.rightLegs;
    p.legno = w.plot.legCount;
    p.dont_scale = Plot::current().floorKeepsItemSizes;
    if (w.plot.drawing.hasContent)
        p.drawing = w.plot.drawing;

    CurtainGeometry &c = p.curtain;
    if (w.plot.hasCurtain && !w.plot.curtain.isNull()) {
        c.hasCurtain = true;
        c.curtainWidth = w.plot.curtain.width();
        c.adjRLeft = w.plot.curtainLeftHandleX;
        c.adjLLeft = w.plot.curtainRightHandleX;
        // The depth the curtain hangs at, as the stage shows it (the depth handle's top).
        c.stagey = w.plot.curtainTop;
        if (w.plot.hasWings) {
            c.hasWingHeight = true;
            // From the canvas, the list band and the depth as they are now: the drawing
            // overlay's height follows the band only when the overlay is next opened.
            c.wingHeight = w.plot.canvasSize.height() - G.band_height - 26 - c.stagey;
            if (w.plot.rightLegs.isNull()) {
                c.hasWingEdges = true;
                c.drawRwing = w.plot.rightWingX;
                c.drawLwing = w.plot.leftWingX;
            }
        }
    }

    p.gridStep = toInt32(w.plot.gridStep); // the whole step the grid is drawn with
    p.grd = w.plot.gridShown;
    p.printgrid = w.plot.gridPrinted;
    p.show_size = Plot::current().sizeLabelShown;
    p.showas = w.plot.showAs;
    p.showno1 = w.plot.shownWidth;
    p.showno2 = w.plot.shownDepth;
    p.thelist = w.plot.takenLabels;
    p.that_stage = w.plot.hasFloor;
    p.Topside = w.plot.floorAtTop;
    p.floor = w.plot.floorShown();

    p.eight_lines = Plot::current().listEightLines;
    p.use_subcolumns = Plot::current().listSubcolumns;
    p.list_off = Plot::current().listOff;
    if (p.use_subcolumns) {
        p.blocks = recountPages(w.plot.listPageLayouts, w.plot.listPageCount);
        for (int n = 1; n <= p.blocks; ++n) {
            GridPage page;
            page.layout = n - 1 < w.plot.listPageLayouts.size() ? w.plot.listPageLayouts[n - 1] : QString();
            if (size_t(n - 1) < w.plot.listPages.size())
                page.picture = w.plot.listPages[size_t(n - 1)];
            if (const QStringList *cells = w.plot.page(n))
                for (int j = 0; j < kCellsPerPage && j < cells->size(); ++j)
                    page.cells[j] = cells->at(j);
            p.pages.push_back(std::move(page));
        }
    } else {
        p.blocks = w.plot.listPageCount;
    }
    return p;
}

} // namespace Doc
