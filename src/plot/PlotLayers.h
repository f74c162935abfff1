#pragma once
// The plot as one composition of named layers, in the one order the stage canvas, print, JPEG
// and PDF all draw it. The stage's composition places every layer once; a target says only at
// what scale it draws and where the pixels go (the canvas's painter, or a raster shared out
// among threads).
#include "platform/Picture.h"

#include <QColor>
#include <QPainter>
#include <QRect>
#include <functional>

enum class PlotLayer {
    Floor,         // the floor picture the stage is composed on
    Grid,          // the grid, over the floor and below a curtain hung over it
    Curtain,       // the backdrop curtain, lowered by its depth handle
    LegsAndWings,  // at the curtain's two ends
    Drawing,       // the drawing layer: outlines and fills
    Items,         // the placed items, in their order
    ListBand,      // the input list in the band at the bottom
    ItemsOverBand, // the items from the first that reaches into the band on, laid over the list
    Labels,        // the stage-size label
    Frame,         // the band's lines and the outer frame
};

// The grid's lines, on the stage and in every output (its centre cross is red).
inline const QColor kGridColour(0, 200, 255);

inline constexpr PlotLayer kPlotLayers[] = {
    PlotLayer::Floor,   PlotLayer::Grid,  PlotLayer::Curtain,  PlotLayer::LegsAndWings,
    PlotLayer::Drawing, PlotLayer::Items, PlotLayer::ListBand, PlotLayer::ItemsOverBand,
    PlotLayer::Labels,  PlotLayer::Frame,
};

class PlotTarget {
  public:
    using Step = std::function<void(QPainter &)>;

    PlotTarget(double xs, double ys) : xs_(xs), ys_(ys) {}
    virtual ~PlotTarget() = default;
    PlotTarget(const PlotTarget &) = delete;
    PlotTarget &operator=(const PlotTarget &) = delete;

    // Target pixels to a stage pixel, across and down.
    double xs() const { return xs_; }
    double ys() const { return ys_; }
    // A rectangle of the stage in target pixels, each edge made whole as every scaled value is.
    QRect scaled(QRect stage) const;

    // The stage canvas itself draws its own prepared pictures at 1:1 (the band's list, the
    // drawing layer, the items with their selection marks) and leaves the label to its widget;
    // any other target typesets and replays them afresh at its scale.
    virtual bool isScreen() const { return false; }
    // Whether `layer` goes into this composition.
    virtual bool wants(PlotLayer) const { return true; }
    // A step that reads only what it captured: it may run on any thread, later, and touches
    // only `reach` (target pixels; a null rectangle: anywhere).
    virtual void add(PlotLayer layer, QRect reach, Step step) = 0;
    // A step that runs here and now over everything added before it (typesetting needs this
    // thread). False when what came before could not be drawn.
    virtual bool now(PlotLayer layer, const Step &step) = 0;
    // Called once each layer is composed.
    virtual void layerDone(PlotLayer) {}

    // The drawing layer replayed beforehand at this scale, when its fills are to be bounded by
    // what lies beneath them; taken by the composition. Null: the layer is replayed in its turn.
    Picture drawingLayer;

  private:
    double xs_;
    double ys_;
};

// The stage canvas's painter as a target: every step drawn at once, in order.
class ScreenPlot final : public PlotTarget {
  public:
    // `only`: the layers to draw (all when empty); `after`: the screen's own overlays, drawn
    // as each layer is done.
    explicit ScreenPlot(QPainter &g, std::initializer_list<PlotLayer> only = {},
                        std::function<void(PlotLayer, QPainter &)> after = {});
    bool isScreen() const override { return true; }
    bool wants(PlotLayer layer) const override;
    void add(PlotLayer, QRect, Step step) override { step(g_); }
    bool now(PlotLayer, const Step &step) override {
        step(g_);
        return true;
    }
    void layerDone(PlotLayer layer) override {
        if (after_)
            after_(layer, g_);
    }

  private:
    QPainter &g_;
    unsigned only_ = 0;
    std::function<void(PlotLayer, QPainter &)> after_;
};

// A set of layers as bits, for targets that leave some out.
inline unsigned plotLayerBit(PlotLayer layer) {
    return 1u << unsigned(layer);
}
