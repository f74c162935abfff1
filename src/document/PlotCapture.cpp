#include "document/PlotCapture.h"

#include "app/Globals.h"
#include "plot/ItemLabels.h"
#include "plot/Plot.h"
#include "plot/instrument.h"

namespace Doc {

PlotModel capturePlot(const Plot &plot, const QString &name) {
    PlotModel p;
    p.version = QString::fromLatin1(kVersion);
    p.converted = plot.converted;
    p.width = plot.canvasSize.width();
    p.height = plot.canvasSize.height();
    p.drop = plot.hasCurtain;
    p.sides = plot.hasWings;
    // Text typed into the free-text list is part of the plot before it is written to the
    // stage, as the grid list's cells are: both lists' windows put each edit into it.
    p.listText = plot.listText;
    p.name = name;
    p.items.reserve(plot.items.size());
    for (const InstrumentPtr &i : plot.items) {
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
    p.bf_is = plot.drawing.hasContent;
    p.legpic_r = plot.rightLegs;
    p.legno = plot.legCount;
    p.dont_scale = plot.floorKeepsItemSizes;
    if (plot.drawing.hasContent)
        p.drawing = plot.drawing;

    CurtainGeometry &c = p.curtain;
    if (plot.hasCurtain && !plot.curtain.isNull()) {
        c.hasCurtain = true;
        c.curtainWidth = plot.curtain.width();
        c.adjRLeft = plot.curtainLeftHandleX;
        c.adjLLeft = plot.curtainRightHandleX;
        // The depth the curtain hangs at, as the stage shows it (the depth handle's top).
        c.stagey = plot.curtainTop;
        if (plot.hasWings) {
            c.hasWingHeight = true;
            // From the canvas, the list band and the depth as they are now: the drawing
            // overlay's height follows the band only when the overlay is next opened.
            c.wingHeight = plot.canvasSize.height() - G.band_height - 26 - c.stagey;
            if (plot.rightLegs.isNull()) {
                c.hasWingEdges = true;
                c.drawRwing = plot.rightWingX;
                c.drawLwing = plot.leftWingX;
            }
        }
    }

    p.gridStep = toInt32(plot.gridStep); // the whole step the grid is drawn with
    p.grd = plot.gridShown;
    p.printgrid = plot.gridPrinted;
    p.show_size = plot.sizeLabelShown;
    p.showas = plot.showAs;
    p.showno1 = plot.shownWidth;
    p.showno2 = plot.shownDepth;
    p.thelist = plot.takenLabels;
    p.that_stage = plot.hasFloor;
    p.Topside = plot.floorAtTop;
    p.floor = plot.floorShown();

    p.eight_lines = plot.listEightLines;
    p.use_subcolumns = plot.listSubcolumns;
    p.list_off = plot.listOff;
    if (p.use_subcolumns) {
        p.blocks = recountPages(plot.listPageLayouts, plot.listPageCount);
        for (int n = 1; n <= p.blocks; ++n) {
            GridPage page;
            page.layout = n - 1 < plot.listPageLayouts.size() ? plot.listPageLayouts[n - 1] : QString();
            if (size_t(n - 1) < plot.listPages.size())
                page.picture = plot.listPages[size_t(n - 1)];
            if (const QStringList *cells = plot.page(n))
                for (int j = 0; j < kCellsPerPage && j < cells->size(); ++j)
                    page.cells[j] = cells->at(j);
            p.pages.push_back(std::move(page));
        }
    } else {
        p.blocks = plot.listPageCount;
    }
    return p;
}

} // namespace Doc
