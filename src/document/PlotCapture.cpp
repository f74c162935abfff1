#include "document/PlotCapture.h"

#include "app/App.h"
#include "app/Globals.h"
#include "menus/EnableRules.h"
#include "stage/StageWindow.h"

namespace Doc {

namespace {

PlotItem captureItem(const instrument &i) {
    PlotItem it;
    it.left = i.left;
    it.top = i.top;
    it.nom = i.nom;
    it.p = i.p;
    it.scaled = i.scaled;
    it.note = i.note;
    it.notesize = i.notesize;
    it.notebold = i.notebold;
    it.notecolor = i.notecolor;
    it.message = i.message;
    it.fontname = i.fontname;
    it.lined = i.lined;
    it.stair = i.stair;
    it.rotated = i.rotated;
    it.r_angle = i.r_angle;
    it.imported = i.imported;
    // Selecting a note or a badged item marks it as not to be resized; the plot saves the mark
    // whether or not it was ever selected, so selecting it is no change of the plot.
    it.ineligible = i.ineligible || ineligibleName(i.nom);
    it.resized = i.resized;
    it.riser = i.riser;
    it.reversed = i.reversed;
    it.LockRight = i.LockRight;
    it.LockR = i.LockR;
    it.LockBottom = i.LockBottom;
    it.LockB = i.LockB;
    it.lockH = i.lockH;
    it.centered = i.centered;
    it.LockV = i.LockV;
    it.middle = i.middle;
    return it;
}

// The stage's arrays keep a placeholder at index 0 that the document never holds.
template <class T> std::vector<T> entries(const std::vector<T> &withPlaceholder) {
    return withPlaceholder.size() > 1 ? std::vector<T>(withPlaceholder.begin() + 1, withPlaceholder.end())
                                      : std::vector<T>();
}

DrawingLayer captureDrawing(const StageWindow &w) {
    DrawingLayer d;
    d.fillc = entries(w.fillc);
    d.fillx = entries(w.fillx);
    d.filly = entries(w.filly);
    d.oldcirch = entries(w.oldcirch);
    d.oldcircw = entries(w.oldcircw);
    d.oldcircx = entries(w.oldcircx);
    d.oldcircy = entries(w.oldcircy);
    d.oldendcirch = entries(w.oldendcirch);
    d.oldendcircw = entries(w.oldendcircw);
    d.oldendrectx = entries(w.oldendrectx);
    d.oldendrecty = entries(w.oldendrecty);
    d.oldendx = entries(w.oldendx);
    d.oldendy = entries(w.oldendy);
    d.oldstartrectx = entries(w.oldstartrectx);
    d.oldstartrecty = entries(w.oldstartrecty);
    d.oldx = entries(w.oldx);
    d.oldy = entries(w.oldy);
    d.startrectx = w.startrectx;
    d.startrecty = w.startrecty;
    d.circh = w.circh;
    d.circw = w.circw;
    d.circx = w.circx;
    d.circy = w.circy;
    d.moverectx = w.moverectx;
    d.moverecty = w.moverecty;
    d.movex = w.movex;
    d.movey = w.movey;
    d.startx = w.startx;
    return d;
}

} // namespace

PlotModel capturePlot(const StageWindow &w, App &app, const QString &name) {
    PlotModel p;
    p.version = QString::fromLatin1(kVersion);
    p.converted = app.converted;
    p.width = w.Canvas1->width();
    p.height = w.Canvas1->height();
    p.drop = w.drop;
    p.sides = w.sides;
    // Text typed into the free-text list is part of the plot before it is written to the
    // stage, as the grid list's cells are: both lists' windows put each edit into it.
    p.listText = G.list_text;
    p.name = name;
    p.items.reserve(G.stage_items.size());
    for (const InstrumentPtr &i : G.stage_items)
        if (i)
            p.items.push_back(captureItem(*i));
    p.bf_is = w.bf_is;
    p.legpic_r = w.legpic_r;
    p.legno = w.legno;
    p.dont_scale = G.dont_scale;
    if (w.bf_is)
        p.drawing = captureDrawing(w);

    CurtainGeometry &c = p.curtain;
    if (w.drop && !w.bkdrop_pic.isNull()) {
        c.hasCurtain = true;
        c.curtainWidth = w.bkdrop_pic.width();
        c.adjRLeft = w.adjR->x();
        c.adjLLeft = w.adjL->x();
        // The depth the curtain hangs at, as the stage shows it (the depth handle's top).
        c.stagey = w.adjxy->y();
        if (w.sides) {
            c.hasWingHeight = true;
            // From the canvas, the list band and the depth as they are now: the drawing
            // overlay's height follows the band only when the overlay is next opened.
            c.wingHeight = w.Canvas1->height() - G.band_height - 26 - c.stagey;
            if (w.legpic_r.isNull()) {
                c.hasWingEdges = true;
                c.drawRwing = w.drawRwing;
                c.drawLwing = w.drawLwing;
            }
        }
    }

    p.gridStep = toInt32(w.gridsize); // the whole step the grid is drawn with
    p.grd = w.grd;
    p.printgrid = app.printgrid;
    p.show_size = G.show_size;
    p.showas = w.showas;
    p.showno1 = app.showno1;
    p.showno2 = app.showno2;
    p.thelist = w.thelist;
    p.that_stage = w.that_stage;
    p.Topside = w.Topside;
    p.floor = w.drop ? w.thestage_w : w.thestage;

    p.eight_lines = G.eight_lines;
    p.use_subcolumns = G.use_subcolumns;
    p.list_off = G.list_off;
    if (p.use_subcolumns) {
        p.blocks = recountPages(app.settings, app.blocks);
        for (int n = 1; n <= p.blocks; ++n) {
            GridPage page;
            page.layout = n - 1 < app.settings.size() ? app.settings[n - 1] : QString();
            if (size_t(n - 1) < w.big_pix.size())
                page.picture = w.big_pix[size_t(n - 1)];
            if (const QStringList *cells = app.page(n))
                for (int j = 0; j < kCellsPerPage && j < cells->size(); ++j)
                    page.cells[j] = cells->at(j);
            p.pages.push_back(std::move(page));
        }
    } else {
        p.blocks = app.blocks;
    }
    return p;
}

} // namespace Doc
