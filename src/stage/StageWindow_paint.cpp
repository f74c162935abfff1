// Painting the stage canvas, the grid picture, the stage-area label and the list band.
#include "app/App.h"
#include "app/Globals.h"
#include "catalogue/Catalogue.h"
#include "stage/Curtain.h"
#include "stage/Pen.h"
#include "stage/StageArea.h"
#include "stage/StageWindow.h"

#include <algorithm>
#include <cmath>

namespace {
// Input-list band columns, 180 pixels apart. The band shows a column only where the whole of
// it fits: a window a little wider than a column step (a stage made 756 pixels wide) shows no
// sliver of a column that can hold no text, neither its divider nor a grid page cut short.
constexpr int kColumnWidth = 180;
constexpr int kBandColumns = 10;
bool columnFits(int column, int windowWidth) { return kColumnWidth * (column + 1) <= windowWidth; }
const QColor kGridColour(0, 200, 255);

// The stage-size label shows only while the stage size is to be shown and it has a text:
// an empty label is a white box over the stage.
void showSizeLabel(QLabel &label) {
    const bool shown = G.show_size && !label.text().isEmpty();
    if (label.isVisibleTo(label.parentWidget()) != shown)
        label.setVisible(shown);
}

// Marks draw_stage as running for its whole length, whatever ends it.
struct PaintScope {
    bool &flag;
    explicit PaintScope(bool &f) : flag(f) { flag = true; }
    ~PaintScope() { flag = false; }
};
} // namespace

void StageWindow::Canvas1_Paint(QPainter &g) { draw_stage(g); }

// Curtain, wings and legs where the canvas paints them itself (no floor, or adjust mode).
// Legs read from a plot are shown whenever they are there, as print and export show them.
void StageWindow::drawLiveDressing(QPainter &g) {
    const int Y = adjxy->y();
    if (drop) {
        bkdrop_pic.drawOn(g, drawRwing, Y);
        if (sides && legpic_r.isNull()) {
            rightwing.drawOn(g, drawRwing, Y);
            leftwing.drawOn(g, drawLwing, Y);
        }
    }
    if (!legpic_r.isNull()) {
        const int curtainWidth = bkdrop_pic.isNull() ? Canvas1->width() : bkdrop_pic.width();
        legpic_r.drawOn(g, drawRwing + curtainWidth - 95, Y);
        // The left strip is the right one mirrored: made again only when either has changed.
        if (legpic_l.isNull() || legpic_r.image().cacheKey() != legs_source_key ||
            legpic_l.image().cacheKey() != legs_mirror_key) {
            legpic_l = Reverse_it(legpic_r);
            legs_source_key = legpic_r.image().cacheKey();
            legs_mirror_key = legpic_l.image().cacheKey();
        }
        legpic_l.setTransparent(1);
        legpic_l.drawOn(g, drawRwing, Y);
    }
}

void StageWindow::draw_stage(QPainter &g) {
    if (!g.isActive())
        return;
    PaintScope scope(in_paint);
    Pen::prepare(g);
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    const int B = G.band_height;

    // The floor in effect, and its top while the floor (not the live curtain) is shown.
    if (that_stage)
        t_stage = drop ? thestage_w : thestage;
    const bool liveDressing = adjust || !that_stage;
    if (!liveDressing && !t_stage.isNull())
        option = Topside ? 0 : toInt32(double(H - B) / 2.0 - double(t_stage.height()) / 2.0);

    const App *app = App::instance();
    if (grd && !(app && app->closing))
        do_grid(toInt32(gridsize));

    // The grid lies beneath everything the canvas paints (it belongs to the window surface).
    if (!gridpic.isNull()) {
        const QPoint at = that_stage ? QPoint(marge_w, gridtop) : QPoint(0, 0);
        gridpic.drawOn(g, at.x(), at.y());
    }

    if (liveDressing)
        drawLiveDressing(g);

    // The drawing layer, replayed from its history at every paint: a picture kept from an
    // earlier replay would show shapes as they were then beside the shapes as they are now.
    // An unchanged layer keeps its prepared mask, and an empty one is not drawn at all.
    // Outlines alone are replayed only when they changed (a replay is a full-canvas picture).
    std::vector<std::int32_t> inputs = layerOutlineInputs();
    if (inputs.empty() || inputs != layer_inputs || layer_cache.isNull()) {
        layer_inputs = std::move(inputs);
        const Picture layer = layerPicture();
        if (layer.image() != layer_cache.image() || layer.Transparent() != layer_cache.Transparent()) {
            layer_cache = layer;
            layer_empty = true;
            const QImage &px = layer_cache.image();
            for (int y = 0; y < px.height() && layer_empty; ++y) {
                const auto *line = reinterpret_cast<const QRgb *>(px.constScanLine(y));
                layer_empty = std::all_of(line, line + px.width(), [](QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; });
            }
        }
    }
    if (!layer_empty || layer_cache.Transparent() != 1)
        layer_cache.drawOn(g, 0, 0);
    bff = Picture();

    if (do_on) {
        on.setTransparent(1);
        on.drawOn(g, 0, 0);
    }
    if (!off.isNull()) {
        off.setTransparent(1);
        off.drawOn(g, 0, 0);
    }

    // The label sits just above the band; moved only when that changes.
    if (G.show_size && StaticText1->y() != H - B - 20)
        StaticText1->move(StaticText1->x(), H - B - 20);
    showSizeLabel(*StaticText1);

    if (!G.list_off) {
        if (G.use_subcolumns) {
            for (std::size_t i = 0; i < big_pix.size() && i <= 10 && columnFits(int(i), W); ++i)
                big_pix[i].drawOn(g, 2 + kColumnWidth * int(i), H - B + 2);
        } else {
            inlist.drawOn(g, 2, H - B + 2);
        }
    }

    for (const InstrumentPtr &item : G.stage_items)
        item->paint(g);

    if (rotating)
        turnpic.drawOn(g, inleft, intop);

    Pen::setForeColor(g, Qt::black);
    if (!G.list_off) {
        Pen::DrawLine(g, 2, H - B, W - 2, H - B);
        for (int column = 1; column < kBandColumns && columnFits(column, W); ++column)
            Pen::DrawLine(g, kColumnWidth * column, H - B, kColumnWidth * column, H - 4);
    }
    DrawRect(g, 0, 0, W, H);

    if (G.placing && !G.pick_pic.isNull() && gpx > 0 && gpy > 0)
        G.pick_pic.drawOn(g, toInt32(gpx - G.pick_pic.width() / 2.0), toInt32(gpy - G.pick_pic.height() / 2.0));
}

// The grid picture over the stage area (the floor picture in use, else the canvas above
// the band). Lines every `step` pixels, a frame and a red centre cross; white shows through.
void StageWindow::do_grid(std::int32_t step) {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    const int B = G.band_height;
    int w = W;
    int h = H - B;
    if (that_stage) {
        t_stage = drop ? thestage_w : thestage;
        if (t_stage.isNull()) {
            gridpic = Picture();
            if (!in_paint)
                Canvas1->update();
            return;
        }
        const int K = Curtain::height();
        const double half = double(W) / 2.0 - double(t_stage.width()) / 2.0;
        const double centredTop = double(H - B) / 2.0 - double(t_stage.height()) / 2.0;
        if (drop) {
            w = t_stage.width() - 60;
            h = t_stage.height() - K;
            marge_w = toInt32(half + 30);
            gridtop = Topside ? K : toInt32(centredTop + K);
        } else {
            w = t_stage.width();
            h = t_stage.height();
            marge_w = toInt32(half);
            gridtop = Topside ? 0 : toInt32(centredTop);
        }
    }
    // No lines to draw (a step below one pixel) or no area to draw them in: no grid.
    if (step < 1 || w < 1 || h < 1) {
        gridpic = Picture();
        grid_cache_key = 0;
        if (!in_paint)
            Canvas1->update();
        return;
    }
    // The same grid as last time: keep the picture (and its prepared mask).
    if (!gridpic.isNull() && gridpic.image().cacheKey() == grid_cache_key && gridpic.width() == w &&
        gridpic.height() == h && grid_cache_step == step) {
        if (!in_paint)
            Canvas1->update();
        return;
    }
    Picture pic(w, h);
    {
        QPainter g(&pic.edit());
        Pen::prepare(g);
        Pen::setForeColor(g, kGridColour);
        for (double y = 0; y <= h; y += step)
            Pen::DrawLine(g, 0, int(y), w, int(y));
        for (double x = 0; x <= w; x += step)
            Pen::DrawLine(g, int(x), 0, int(x), h);
        DrawRect(g, 0, 0, w, h);
        Pen::setForeColor(g, QColor(255, 0, 0));
        const int cx = toInt32(w / 2.0);
        const int cy = toInt32(h / 2.0);
        Pen::DrawLine(g, cx, 0, cx, h);
        Pen::DrawLine(g, 0, cy, w, cy);
    }
    pic.setTransparent(1);
    gridpic = pic;
    grid_cache_key = gridpic.image().cacheKey();
    grid_cache_step = step;
    if (!in_paint)
        Canvas1->update();
}

void StageWindow::do_measure() {
    const int W = Canvas1->width();
    const int H = Canvas1->height();
    const int B = G.band_height;
    const long long wide = StageArea::wholeUnits(W, G.metric);
    const long long deep = StageArea::wholeUnits(H - B, G.metric);
    StaticText1->move(StaticText1->x(), H - B - 20);
    if (G.show_size && !showas)
        StaticText1->setText(
            StageArea::labelText(QString::number(wide), QString::number(deep), G.metric));
    else if (showas)
        StaticText1->setText(user_str);
    showSizeLabel(*StaticText1);
}

// The user's own size text; the label shows it whenever the stage size is shown.
void StageWindow::do_usersize() {
    StaticText1->setText(user_str);
    showSizeLabel(*StaticText1);
    Canvas1->update();
}

// A page of the grid input list has a new picture: the band shows it at the next paint.
void StageWindow::do_right(std::int32_t page) {
    if (page < 1 || page > 10 || std::size_t(page) > big_pix.size())
        return;
    if (big_pix[std::size_t(page - 1)].isNull())
        return;
    Canvas1->update();
}
