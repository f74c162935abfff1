// The plot composed in its layers, placed once for the stage canvas and every output. Positions
// and sizes are the stage's, times the target's scale; the canvas draws its prepared pictures,
// an output draws the same things at its own scale: pictures resampled, text blocks and the list
// band from the layouts the stage's pictures of them came from, the drawing replayed. Selection frames,
// grips, the rubber band, the pending item and the curtain handles are the canvas's own, not the plot's.
#include "output/PlotComposer.h"
#include "output/ListColumns.h"

#include "output/BandDrawings.h"
#include "output/BigPen.h"
#include "output/ListBandImage.h"
#include "output/NoteImages.h"
#include "output/StripComposer.h"
#include "platform/ImageKit.h"
#include "plot/Pen.h"
#include "plot/StageItem.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <new>

namespace {
// The band shows a column only where the whole of it fits: a window a little wider than a
// column step (a stage made 756 pixels wide) shows no sliver of a column that can hold no text,
// neither its divider nor a grid page cut short.
bool columnFits(int column, int windowWidth) {
    return stageWidthFor(column + 1) <= windowWidth;
}
// An output's drawing layer is made see-through this many rows at a time.
constexpr int kLayerRows = 32;
struct LayerSlice {
    std::mutex lock;
    QImage image; // the rows and one either side, see-through where white; null until made
    int from = 0; // the layer's row its first row is
};
// The leg strips are this wide; the right one ends at the curtain's right end.
constexpr int kLegsWidth = 95;

int px(double v) {
    return toInt32(v);
}
// A scaled pen is never thinner than a pixel.
int penSize(double scale) {
    return std::max(1, px(scale));
}

// An item an output draws from its text rather than its picture: a text block as it was placed.
bool isTextBlock(const StageItem &it) {
    return it.note && !it.rotated && !it.reversed;
}
// Where an output draws an item's picture: empty when nothing of it shows at that scale.
QRect placeAt(const StageItem &it, double xs, double ys) {
    if (it.p.isNull())
        return {};
    return {px(it.left * xs), px(it.top * ys), int(unsigned(it.p.width() * xs)),
            int(unsigned(it.p.height() * ys))};
}
NoteImages::Note noteAt(const StageItem &it, double xs, double ys) {
    return {it.message, TextStyle::of(it.fontname, it.notesize, it.notebold, it.notecolor, it.lined),
            it.p.image().size(), xs, ys};
}

// `pic` over the stage rectangle `at` (its whole area, or `source` of it), as a step of `layer`.
// The picture is made ready here, on the calling thread; the step only reads it.
void addPicture(PlotTarget &t, PlotLayer layer, const Picture &pic, QRect at, QRect source = {}) {
    if (pic.isNull())
        return;
    const QRect to = t.scaled(at);
    if (to.width() <= 0 || to.height() <= 0)
        return;
    const QImage image = pic.drawable();
    const QRect from = source.isNull() ? image.rect() : source;
    if (to.size() == from.size())
        t.add(layer, to, [image, at = to.topLeft(), from](QPainter &g) { g.drawImage(at, image, from); });
    else
        t.add(layer, to, [image, to, from](QPainter &g) { g.drawImage(to, image, from); });
}

// A picture stretched over `to` and resampled smoothly, the painter left as it was.
void drawSmoothly(QPainter &g, const QRect &to, const QImage &image) {
    g.save();
    g.setRenderHint(QPainter::SmoothPixmapTransform, true);
    g.drawImage(to, image);
    g.restore();
}
// A floor laid at the top of the stage has its back edge, the dark line along its top rows,
// under the stage's frame, where it cannot be told from it. It is drawn again just inside, a
// white line apart and as thick as the floor's front edge, so the floor's back shows; the floor
// and the items on it stay where they are. Empty where nothing is to be drawn: a floor lower
// down, one under the curtain, a picture whose top is not such a line.
QRect backEdgeInside(const Plot &plot, QSize canvas) {
    if (!plot.hasFloor || !plot.floorAtTop || plot.hasCurtain || plot.floor.isNull())
        return {};
    const QImage &floor = plot.floor.image();
    for (int x = 0; x < floor.width(); ++x) {
        const QRgb c = floor.pixel(x, 0);
        if (qAlpha(c) < 128 || qGray(c) > 64)
            return {};
    }
    constexpr int kBelowFrame = 3; // the frame's line, the floor's own under it, a white line
    constexpr int kEdge = 2;
    return {plot.floorShownAt(canvas, plot.bandHeight()).x(), kBelowFrame, floor.width(), kEdge};
}
} // namespace

namespace {
int curtainHeight(const PlotScene &scene) {
    const Picture art = scene.curtainArt ? scene.curtainArt() : Picture();
    return art.isNull() ? 0 : art.height();
}
} // namespace

// The left strip is the right one mirrored: made again only when either has changed.
const Picture &PlotComposer::leftLegs(const Plot &plot) {
    if (legsMirrored_.isNull() || plot.rightLegs.image().cacheKey() != legsSourceKey_ ||
        legsMirrored_.image().cacheKey() != legsMirrorKey_) {
        legsMirrored_ = Picture();
        if (!plot.rightLegs.isNull()) {
            ImageKit mirror(plot.rightLegs);
            mirror.flop();
            legsMirrored_ = mirror.CopyPicture();
        }
        legsSourceKey_ = plot.rightLegs.image().cacheKey();
        legsMirrorKey_ = legsMirrored_.image().cacheKey();
    }
    legsMirrored_.setTransparent(1);
    return legsMirrored_;
}

PlotComposition PlotComposer::composition(const Plot &plot, PlotScene scene) {
    return {scene.canvas,
            [this, &plot, scene](PlotTarget &target, const std::function<void()> &step) {
                return compose(plot, scene, target, step);
            },
            [this, &plot, scene](double xs, double ys, Picture &layer, QImage *under) {
                replayDrawing(plot, scene, xs, ys, layer, under);
            }};
}

void PlotComposer::forgetKept() {
    layerCache_ = Picture();
    layerInputs_.clear();
}

bool PlotComposer::compose(const Plot &plot, const PlotScene &scene, PlotTarget &t,
                           const std::function<void()> &step) {
    return composeLayers(plot, scene, t, step);
}

bool PlotComposer::composeLayers(const Plot &plot, const PlotScene &scene, PlotTarget &t,
                                 const std::function<void()> &step) {
    const int H0 = scene.canvas.height();
    // The items from the first that reaches down into the band on are laid over the list.
    const auto reachesBand = [bandTop = H0 - plot.bandHeight()](const InstrumentPtr &it) {
        return !it->p.isNull() && it->top + it->p.height() + (it->note ? 20 : 0) > bandTop;
    };
    const std::size_t overBand =
        plot.listOff ? plot.items.size()
                     : std::size_t(std::find_if(plot.items.begin(), plot.items.end(), reachesBand) -
                                   plot.items.begin());
    for (PlotLayer layer : kPlotLayers) {
        if (!t.wants(layer))
            continue;
        bool done = true;
        switch (layer) {
        case PlotLayer::Floor: {
            // The bottom layer, with nothing under it: drawn as its pixels are, however the step
            // that composed it marked its white. A see-through backdrop would only lighten the
            // outlines beside its white (the curtain's fringe), and a plot read from its file
            // would then show them otherwise than the stage it was saved from.
            Picture backdrop = scene.backdrop;
            backdrop.setTransparent(0);
            addPicture(t, layer, backdrop, QRect(QPoint(0, 0), backdrop.image().size()));
            if (const QRect edge = backEdgeInside(plot, scene.canvas); !edge.isEmpty())
                t.add(layer, t.scaled(edge),
                      [to = t.scaled(edge)](QPainter &g) { g.fillRect(to, Qt::black); });
            break;
        }
        case PlotLayer::Grid:
            composeGrid(plot, scene, t);
            break;
        case PlotLayer::Curtain:
        case PlotLayer::LegsAndWings:
            composeDressing(plot, scene, t, layer);
            break;
        case PlotLayer::Drawing:
            done = composeDrawing(plot, scene, t);
            break;
        case PlotLayer::Items:
            composeItems(plot, scene, t, layer, 0, overBand, step);
            break;
        case PlotLayer::ListBand:
            done = composeListBand(plot, scene, t);
            break;
        case PlotLayer::ItemsOverBand:
            composeItems(plot, scene, t, layer, overBand, plot.items.size(), step);
            break;
        case PlotLayer::Labels:
            done = composeLabel(plot, scene, t);
            break;
        case PlotLayer::Frame:
            composeFrame(plot, scene, t);
            break;
        }
        if (!done)
            return false;
        t.layerDone(layer);
    }
    return true;
}

// The grid over the floor picture in use (below a curtain hung over it), else over the stage
// above the band: lines every grid step, a frame and a red centre cross.
void PlotComposer::composeGrid(const Plot &plot, const PlotScene &scene, PlotTarget &t) {
    // The curtain's artwork is looked up only where its height places the grid.
    const int curtain = plot.hasFloor && plot.hasCurtain ? curtainHeight(scene) : 0;
    const QRect at = plot.gridArea(scene.canvas, curtain);
    if (at.isEmpty())
        return;
    const std::int32_t step = toInt32(plot.gridStep);
    if (t.isScreen()) {
        addPicture(t, PlotLayer::Grid, keptGrid(at.size(), step), at);
        return;
    }
    // Its lines go straight onto the plot: a grid picture at scale would be one more copy of it.
    const QRect to = t.scaled(at);
    t.add(PlotLayer::Grid, to, [to, size = at.size(), spacing = step, xs = t.xs(), ys = t.ys()](QPainter &g) {
        g.save();
        g.translate(to.topLeft());
        g.setClipRect(QRect(QPoint(0, 0), to.size()));
        drawGridBig(g, size, spacing, xs, ys);
        g.restore();
    });
}

// Curtain, legs and wings where the stage dressing puts them: the curtain lowered by its depth
// handle and spanning its two end handles, the legs and wings at its ends. A made or imported
// floor carries its own dressing, except while the curtain is being adjusted.
void PlotComposer::composeDressing(const Plot &plot, const PlotScene &scene, PlotTarget &t, PlotLayer layer) {
    if (!scene.adjusting && plot.hasFloor)
        return;
    const int Y = plot.curtainTop;
    if (layer == PlotLayer::Curtain) {
        if (!plot.hasCurtain || plot.curtain.isNull())
            return;
        const QRect at(plot.rightWingX, Y, plot.curtain.width(), plot.curtain.height());
        // An output stretches the curtain's own artwork, finer than its strip at stage scale,
        // see-through where the strip is.
        Picture art = t.isScreen() || !scene.curtainArt ? Picture() : scene.curtainArt();
        art.setTransparent(plot.curtain.Transparent());
        const QRect to = t.scaled(at);
        if (!art.isNull() && art.height() == plot.curtain.height() && art.Transparent() == 1 &&
            to.width() > 0 && to.height() > 0) {
            // Stretched to the output's size before its white is cut out, as the stage's strip
            // is: the fringe's edges come out as the stage shows them.
            Picture fine(to.width(), to.height());
            if (!fine.isNull()) {
                Pen::stretchInto(fine, art, 0, 0, fine.width(), fine.height());
                fine.setTransparent(1);
            }
            addPicture(t, layer, fine.isNull() ? art : fine, at);
        } else if (!art.isNull() && art.height() == plot.curtain.height()) {
            addPicture(t, layer, art, at);
        } else {
            addPicture(t, layer, plot.curtain, at);
        }
        return;
    }
    if (!plot.rightLegs.isNull()) {
        const int curtainWidth = plot.curtain.isNull() ? scene.canvas.width() : plot.curtain.width();
        addPicture(t, layer, plot.rightLegs,
                   QRect(plot.rightWingX + curtainWidth - kLegsWidth, Y, plot.rightLegs.width(),
                         plot.rightLegs.height()));
        const Picture &left = leftLegs(plot);
        addPicture(t, layer, left, QRect(plot.rightWingX, Y, left.width(), left.height()));
    } else if (plot.hasCurtain && plot.hasWings && !plot.rightWing.isNull()) {
        const QSize size = plot.rightWing.image().size();
        addPicture(t, layer, plot.rightWing, QRect(QPoint(plot.rightWingX, Y), size));
        addPicture(t, layer, plot.leftWing, QRect(QPoint(plot.leftWingX, Y), size));
    }
}

// The drawing layer over the grid and the dressing. The canvas replays it from its history at
// 1:1, keeping the last replay while its outlines are unchanged; an output replays it at its
// scale: fills were replayed beforehand, bounded by what lies beneath (drawingLayer), and
// outlines alone go straight onto the plot.
bool PlotComposer::composeDrawing(const Plot &plot, const PlotScene &scene, PlotTarget &t) {
    if (t.isScreen()) {
        // A picture kept from an earlier replay would show shapes as they were then beside the
        // shapes as they are now. An unchanged layer keeps its prepared mask, and an empty one
        // is not drawn at all.
        std::vector<std::int32_t> inputs = layerOutlineInputs(plot, scene.canvas);
        if (inputs.empty() || inputs != layerInputs_ || layerCache_.isNull()) {
            layerInputs_ = std::move(inputs);
            const Picture layer = drawingLayer(plot, scene);
            if (layer.image() != layerCache_.image() || layer.Transparent() != layerCache_.Transparent()) {
                layerCache_ = layer;
                layerEmpty_ = true;
                const QImage &pixels = layerCache_.image();
                for (int y = 0; y < pixels.height() && layerEmpty_; ++y) {
                    const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
                    layerEmpty_ = std::all_of(line, line + pixels.width(),
                                              [](QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; });
                }
            }
        }
        if (!layerEmpty_ || layerCache_.Transparent() != 1)
            addPicture(t, PlotLayer::Drawing, layerCache_, QRect(QPoint(0, 0), layerCache_.image().size()));
        return true;
    }
    if (!plot.drawing.hasContent)
        return true;
    if (!t.drawingLayer.isNull()) {
        // The layer goes down see-through where it is pure white (its drawable form). That form
        // of a whole raster costs as much again as the raster: each band of its rows is made by
        // the strip that first needs it, from those rows and one either side, which are all the
        // form of a pixel depends on.
        const QImage pixels = std::exchange(t.drawingLayer, Picture()).image();
        for (int top = 0; top < pixels.height(); top += kLayerRows) {
            const QRect rows(0, top, pixels.width(), std::min(kLayerRows, pixels.height() - top));
            t.add(PlotLayer::Drawing, rows,
                  [pixels, rows, slice = std::make_shared<LayerSlice>()](QPainter &g) {
                      const std::lock_guard<std::mutex> hold(slice->lock);
                      if (slice->image.isNull()) {
                          const int from = std::max(0, rows.top() - 1);
                          const int to = std::min(pixels.height(), rows.bottom() + 2);
                          slice->image =
                              Picture(pixels.copy(0, from, pixels.width(), to - from), 1).drawable();
                          slice->from = from;
                          if (slice->image.isNull())
                              throw std::bad_alloc();
                      }
                      g.drawImage(rows.topLeft(), slice->image, rows.translated(0, -slice->from));
                  });
        }
        return true;
    }
    return t.now(PlotLayer::Drawing, [&](QPainter &g) { replayOutlinesBig(plot, g, t.xs(), t.ys()); });
}

// The items from `first` to before `last`, in painting order. The canvas draws each as it
// stands, selection marks and all; an output resamples each picture smoothly to its size and
// draws each text block from its layout at its scale.
void PlotComposer::composeItems(const Plot &plot, const PlotScene &scene, PlotTarget &t, PlotLayer layer,
                                std::size_t first, std::size_t last, const std::function<void()> &step) {
    const double xs = t.xs();
    const double ys = t.ys();
    if (!t.isScreen()) {
        // Every text block from here on (those over the band come next) is set going at once,
        // to be typeset on threads of its own while the plot is composed.
        std::vector<NoteImages::Note> notes;
        for (std::size_t n = first; n < plot.items.size(); ++n)
            if (const StageItem &it = *plot.items[n]; isTextBlock(it) && !placeAt(it, xs, ys).isEmpty())
                notes.push_back(noteAt(it, xs, ys));
        NoteImages::start(notes);
    }
    for (std::size_t n = first; n < last && n < plot.items.size(); ++n) {
        const InstrumentPtr &item = plot.items[n];
        if (t.isScreen()) {
            t.add(layer, {}, [item, selection = scene.selection](QPainter &g) { item->paint(g, selection); });
            continue;
        }
        const StageItem &it = *item;
        if (it.p.isNull())
            continue;
        const QRect to = placeAt(it, xs, ys);
        if (to.width() <= 0 || to.height() <= 0) {
            // nothing of it shows at this scale
        } else if (isTextBlock(it)) {
            // A text block from the one layout its picture on the stage came from, drawn at the
            // output's scale over the place that picture covers: the same lines and words, and
            // room for every glyph as it comes out at that scale, so none of them is cut.
            // Typeset meanwhile on a thread of its own. Where it reaches is known once it is laid
            // out, well before it is drawn: a strip it does not reach goes on without its glyphs,
            // also a strip that comes to it before then and finds its reach known by the time it
            // would draw what lies over it. A strip that comes to it before its glyphs are drawn
            // goes on meanwhile with what lies elsewhere.
            NoteImages::Taken note = NoteImages::take(noteAt(it, xs, ys));
            std::shared_future<QRect> reach = note.reach;
            StripComposer::Step draw = [note = std::move(note), at = to.topLeft()](QPainter &g) {
                StripComposer::await(note.reach);
                const QRect shown =
                    g.transform().inverted().mapRect(QRect(0, 0, g.device()->width(), g.device()->height()));
                if (!note.reach.get().translated(at).intersects(shown))
                    return;
                StripComposer::await(note.image, note.reach.get().translated(at));
                const TextBlockLayout::Scaled &typeset = note.image.get();
                if (!typeset.image.isNull())
                    g.drawImage(at + typeset.offset, typeset.image);
            };
            t.add(layer, {}, StripComposer::LateReach{std::move(reach), to.topLeft(), std::move(draw)});
        } else {
            // A picture, and a text block turned or flipped, resampled smoothly to its size.
            const QImage picture = it.p.cutOut();
            t.add(layer, to, [picture, to](QPainter &g) { drawSmoothly(g, to, picture); });
        }
        if (step)
            step();
    }
    // The typesetter is left as the notes leave it whenever there were items at all.
    if (!t.isScreen() && first < last && scene.notesDone)
        scene.notesDone();
}

// The input list in the band: the canvas shows its pictures of the list; an output draws the
// same pictures at its scale, each from the drawing that made it where that is known (a grid
// page written in this session, or read with the plot and drawn exactly so by its stored cells;
// the free text laid out again as the band lays it out), else the picture itself resampled. So the band on
// paper is the band on the screen, also after numbering or a column change not yet written to the stage.
bool PlotComposer::composeListBand(const Plot &plot, const PlotScene &scene, PlotTarget &t) {
    if (plot.listOff)
        return true;
    const int top = scene.canvas.height() - plot.bandHeight() + 2;
    if (t.isScreen()) {
        if (plot.listSubcolumns) {
            for (std::size_t i = 0;
                 i < plot.listPages.size() && i <= 10 && columnFits(int(i), scene.canvas.width()); ++i)
                addPicture(
                    t, PlotLayer::ListBand, plot.listPages[i],
                    QRect(QPoint(2 + kListColumnWidth * int(i), top), plot.listPages[i].image().size()));
        } else {
            addPicture(t, PlotLayer::ListBand, scene.listBand,
                       QRect(QPoint(2, top), scene.listBand.image().size()));
        }
        return true;
    }
    // The band is drawn by the strips with the rest of the plot. What it is drawn from is taken
    // here, where the list and its pages live; its text is typeset on a thread of its own
    // meanwhile, and only the strips that hold the band's rows wait for it.
    const double xs = t.xs();
    const double ys = t.ys();
    const int W = scene.canvas.width();
    const int H = scene.canvas.height();
    const int B = plot.bandHeight();
    if (!plot.listSubcolumns) {
        const QPoint origin = freeTextBandOrigin(H, B, xs, ys);
        const QRect reach = QRectF(QPointF(origin), QSizeF((W - 4) * xs, B * ys)).toAlignedRect();
        if (B <= 0 || W <= 4 || reach.isEmpty())
            return true; // no band to draw
        FreeTextBand band = scene.freeText ? scene.freeText() : FreeTextBand{{}, {}, {}, W, B};
        const bool blank = band.text.isEmpty();
        ListBandImage::Draw draw = [band = std::move(band), H, xs, ys](QPainter &g) {
            drawFreeTextBandScaled(g, band, H, xs, ys);
        };
        if (blank) // the band's white alone, with nothing to typeset: the strips fill it
            t.add(PlotLayer::ListBand, reach, std::move(draw));
        else
            t.add(PlotLayer::ListBand, reach, ListBandImage::step(reach, std::move(draw)));
        return true;
    }
    for (std::size_t i = 0; i < plot.listPages.size() && i <= 10 && columnFits(int(i), W); ++i) {
        const Picture &page = plot.listPages[i];
        if (page.isNull())
            continue;
        const QRect to = t.scaled(QRect(QPoint(2 + kListColumnWidth * int(i), top), page.image().size()));
        if (to.isEmpty())
            continue;
        if (BandDrawings::Drawing made = BandDrawings::find(plot, page, i)) {
            ListBandImage::Draw draw = [made = std::move(made), to, xs, ys](QPainter &g) {
                g.save();
                g.setClipRect(to);
                g.translate(to.topLeft());
                g.scale(xs, ys);
                g.setRenderHint(QPainter::TextAntialiasing, true);
                made(g);
                g.restore();
            };
            t.add(PlotLayer::ListBand, to, ListBandImage::step(to, std::move(draw)));
        } else {
            t.add(PlotLayer::ListBand, to,
                  [image = page.drawable(), to](QPainter &g) { drawSmoothly(g, to, image); });
        }
    }
    return true;
}

// The stage-size label: on the canvas its own control; an output draws it as the view draws
// it, at its scale, its white box and all, so the floor's border never runs through its text.
bool PlotComposer::composeLabel(const Plot &plot, const PlotScene &scene, PlotTarget &t) {
    if (t.isScreen() || !plot.sizeLabelShown || !scene.sizeLabel)
        return true;
    const PlotScene::Label label = scene.sizeLabel();
    if (!label.draw)
        return true;
    const QRect at = t.scaled(label.geometry);
    return t.now(PlotLayer::Labels, [&](QPainter &g) {
        g.save();
        g.translate(at.topLeft());
        g.scale(t.xs(), t.ys());
        g.setRenderHint(QPainter::TextAntialiasing, true);
        label.draw(g);
        g.restore();
    });
}

// The band's top edge and its column dividers, and the outer frame.
void PlotComposer::composeFrame(const Plot &plot, const PlotScene &scene, PlotTarget &t) {
    const int W = scene.canvas.width();
    const int H = scene.canvas.height();
    const int B = plot.bandHeight();
    const double xs = t.xs();
    const double ys = t.ys();
    const BigPen pen{penSize(xs), penSize(ys), Qt::black};
    if (!plot.listOff) {
        std::vector<QLine> lines{QLine(px(2 * xs), px((H - B) * ys), px((W - 2) * xs), px((H - B) * ys))};
        for (int column = 1; column < kListColumns && columnFits(column, W); ++column)
            lines.emplace_back(px(kListColumnWidth * column * xs), px((H - B) * ys),
                               px(kListColumnWidth * column * xs), px((H - 4) * ys));
        t.add(PlotLayer::Frame, {}, [pen, lines](QPainter &g) {
            for (const QLine &l : lines)
                pen.line(g, l.x1(), l.y1(), l.x2(), l.y2());
        });
    }
    t.add(PlotLayer::Frame, {},
          [pen, w = px(W * xs), h = px(H * ys)](QPainter &g) { pen.rect(g, 0, 0, w, h); });
}

PlotComposer::Grid PlotComposer::gridOn(const Plot &plot, QSize canvas, int curtainHeight) const {
    const QRect at = plot.gridArea(canvas, curtainHeight);
    if (at.isEmpty())
        return {};
    const std::int32_t step = toInt32(plot.gridStep);
    return {keepsGrid(at.size(), step) ? grid_ : gridPicture(at.size(), step), at.topLeft()};
}

void PlotComposer::layOutGrid(const Plot &plot, QSize canvas, int curtainHeight, std::int32_t step) {
    const QRect at = plot.gridArea(canvas, curtainHeight);
    if (!at.isEmpty() && step >= 1)
        keptGrid(at.size(), step);
}

bool PlotComposer::keepsGrid(QSize size, std::int32_t step) const {
    return !grid_.isNull() && grid_.image().size() == size && gridStep_ == step;
}

// The same grid as last time keeps its picture (and its prepared mask).
const Picture &PlotComposer::keptGrid(QSize size, std::int32_t step) {
    if (!keepsGrid(size, step)) {
        grid_ = gridPicture(size, step);
        gridStep_ = step;
    }
    return grid_;
}

// Lines every `step` pixels, a frame and a red centre cross; white shows through.
Picture PlotComposer::gridPicture(QSize size, std::int32_t step) {
    const int w = size.width();
    const int h = size.height();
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
    return pic;
}

// The grid at scale from the painter's origin, as layOutGrid draws it on the stage: lines every
// `step` stage pixels over `size` (stage pixels), its frame and a red centre cross.
void PlotComposer::drawGridBig(QPainter &g, QSize size, std::int32_t step, double xs, double ys) {
    const int w = size.width();
    const int h = size.height();
    if (w < 1 || h < 1)
        return;
    BigPen pen{penSize(xs), penSize(ys), kGridColour};
    const int W = px(w * xs);
    const int H = px(h * ys);
    if (step > 0) {
        for (double y = 0; y <= h; y += step)
            pen.line(g, 0, px(int(y) * ys), W, px(int(y) * ys));
        for (double x = 0; x <= w; x += step)
            pen.line(g, px(int(x) * xs), 0, px(int(x) * xs), H);
    }
    pen.rect(g, 0, 0, W, H);
    pen.colour = QColor(255, 0, 0);
    const int cx = px(toInt32(w / 2.0) * xs);
    const int cy = px(toInt32(h / 2.0) * ys);
    pen.line(g, cx, 0, cx, H);
    pen.line(g, 0, cy, W, cy);
}
