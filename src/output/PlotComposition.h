#pragma once
// What an output asks of the view that lays the plot out: the stage's size, the composition of
// the plot's layers into a target at its scale, and the drawing layer replayed at a scale.
// The view hands these over; the outputs draw the plot through them and keep nothing of them.
#include "platform/Picture.h"
#include "plot/PlotLayers.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

struct PlotComposition {
    // The stage canvas's size in stage pixels (the list band included).
    QSize stage;
    // The plot's layers composed into `target` at its scale, running `step` after every item;
    // false when the target could not draw what it was given.
    std::function<bool(PlotTarget &target, const std::function<void()> &step)> compose;
    // The drawing layer replayed `xs` by `ys` times the stage's size into `layer`; with `under`
    // (what lies beneath at that size), fills stop where the floor and dressing change.
    std::function<void(double xs, double ys, Picture &layer, QImage *under)> replayDrawing;
};

// What a window's outputs keep from one command to the next.
struct OutputState {
    // The stored form of the page setup last confirmed in Page Setup ("" until one is).
    QString pageSetup;
    // The scale, target pixels to a stage pixel, the last output was rendered at (0 before any).
    double xs = 0, ys = 0;
};
