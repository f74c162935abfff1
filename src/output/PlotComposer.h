#pragma once
// The plot composed in its layers (see PlotLayers.h), placed once for the stage canvas and every
// output: the canvas's paint, print, JPEG and PDF all go through compose(). What the plot alone
// does not say comes with the scene: the canvas's size, its backdrop and what the view shows of
// it now. The composer keeps only what is quicker to keep than to make again (the mirrored leg
// strip, the grid's picture, the drawing layer as last replayed for the canvas).
#include "output/ListBandLayout.h"
#include "output/PlotComposition.h"
#include "plot/Plot.h"
#include "plot/PlotLayers.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

// What the view that shows the plot adds to it for one composition.
struct PlotScene {
    // The stage canvas, the list band included.
    QSize canvas;
    // What the canvas lays first: the floor composed over the stage's width, or nothing.
    Picture backdrop;
    // The curtain's handles are out: the live curtain, legs and wings show over a floor too.
    bool adjusting = false;
    // The colour of a selected item's frame on the canvas.
    QColor selection = Qt::black;
    // The curtain's own artwork (null when it is missing): outputs stretch it, and the grid over
    // a floor keeps clear of its height. Looked up only when an output needs it.
    std::function<Picture()> curtainArt;
    // The free-text list's picture as the band shows it.
    Picture listBand;
    // The free-text list as an output draws it, taken where the list and its editor live.
    std::function<FreeTextBand()> freeText;
    // The stage-size label as it stands over the canvas, drawn by the view from the origin at
    // the canvas's scale (no drawing when it shows no text): an output draws it at its scale.
    struct Label {
        QRect geometry;
        std::function<void(QPainter &)> draw;
    };
    std::function<Label()> sizeLabel;
    // Run once an output has typeset the plot's text blocks.
    std::function<void()> notesDone;
};

class PlotComposer {
  public:
    // The plot's layers composed into `t` at its scale, running `step` after every item an
    // output draws; false when the target could not draw what it was given.
    bool compose(const Plot &plot, const PlotScene &scene, PlotTarget &t,
                 const std::function<void()> &step = {});
    // What an output composes the plot through: this composer with `scene`.
    PlotComposition composition(const Plot &plot, PlotScene scene);
    // Forgets the drawing layer kept from the last paint: the plot's parts it was made from have
    // been put back from elsewhere.
    void forgetKept();

    // ---- The grid ----
    // The grid as the plot shows it on a canvas of `canvas` (see Plot::gridArea): its picture,
    // lines every grid step, and where it goes. No picture where the plot shows no grid.
    struct Grid {
        Picture picture;
        QPoint at;
    };
    Grid gridOn(const Plot &plot, QSize canvas, int curtainHeight) const;
    // The grid's picture over the area the plot shows it in, with lines every `step` pixels, made
    // now and kept for the canvas's paint; kept as it is when neither its size nor its step changed.
    void layOutGrid(const Plot &plot, QSize canvas, int curtainHeight, std::int32_t step);
    // The grid of `size` stage pixels with lines every `step` of them, drawn at scale xs x ys
    // from the painter's origin.
    static void drawGridBig(QPainter &g, QSize size, std::int32_t step, double xs, double ys);

    // ---- The drawing layer ----
    // Curtain, wings and legs as the canvas paints them when no floor composes them.
    void drawLiveDressing(const Plot &plot, const PlotScene &scene, QPainter &g);
    // The drawing layer alone at the stage's size (outlines, then fills), replayed from its shapes.
    Picture drawingLayer(const Plot &plot, const PlotScene &scene);
    // The drawing layer replayed `xs` by `ys` times the stage's size into `pic`. With `under`
    // (what lies beneath at that size, RGB32, worked on in place), fills stop where the floor
    // and dressing change, as on the stage; without it they are bounded by the shapes alone.
    void replayDrawing(const Plot &plot, const PlotScene &scene, double xs, double ys, Picture &pic,
                       QImage *under = nullptr);
    // The drawing layer's outlines replayed at scale xs x ys onto `g`, pens scaled.
    static void replayOutlinesBig(const Plot &plot, QPainter &g, double xs, double ys);
    // What the drawing canvas shows: the layer with the items laid on it, and the dressing
    // beneath with the backdrop over it.
    struct DrawingCanvas {
        Picture layer;
        Picture dressing;
    };
    DrawingCanvas drawingCanvas(const Plot &plot, const PlotScene &scene);

  private:
    bool composeLayers(const Plot &plot, const PlotScene &scene, PlotTarget &t,
                       const std::function<void()> &step);
    void composeGrid(const Plot &plot, const PlotScene &scene, PlotTarget &t);
    // A grid of `size` with lines every `step` pixels, a frame and a red centre cross, white
    // see-through.
    static Picture gridPicture(QSize size, std::int32_t step);
    // The grid picture kept for the canvas, made again for another size or step.
    const Picture &keptGrid(QSize size, std::int32_t step);
    bool keepsGrid(QSize size, std::int32_t step) const;
    void composeDressing(const Plot &plot, const PlotScene &scene, PlotTarget &t, PlotLayer layer);
    bool composeDrawing(const Plot &plot, const PlotScene &scene, PlotTarget &t);
    void composeItems(const Plot &plot, const PlotScene &scene, PlotTarget &t, PlotLayer layer,
                      std::size_t first, std::size_t last, const std::function<void()> &step);
    bool composeListBand(const Plot &plot, const PlotScene &scene, PlotTarget &t);
    bool composeLabel(const Plot &plot, const PlotScene &scene, PlotTarget &t);
    void composeFrame(const Plot &plot, const PlotScene &scene, PlotTarget &t);
    const Picture &leftLegs(const Plot &plot);
    QImage dressingAlone(const Plot &plot, const PlotScene &scene);
    std::vector<bool> fillSeedsOn(const Plot &plot, const QImage &dressing) const;
    std::vector<std::int32_t> layerOutlineInputs(const Plot &plot, QSize canvas) const;

    // The left leg strip mirrored from the right one, kept while neither changes.
    Picture legsMirrored_;
    qint64 legsSourceKey_ = 0, legsMirrorKey_ = 0;
    // The grid picture made last for the canvas, and its step.
    Picture grid_;
    std::int32_t gridStep_ = 0;
    // The drawing layer as the canvas last painted it, and whether it held nothing but white;
    // what its outlines were replayed from (empty when it had fills, which also depend on the
    // dressing beneath): the same outlines give the same layer.
    Picture layerCache_;
    bool layerEmpty_ = true;
    std::vector<std::int32_t> layerInputs_;

    friend struct StageWindowTestAccess;
};
