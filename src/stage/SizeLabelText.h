#pragma once
// The stage-size label's text as a stage window opens.
#include <QSize>
#include <QString>
#include <optional>

struct Plot;

// The stage's width and the depth above the input-list band (the whole canvas without one), in
// whole feet or metres, for a canvas `canvas` with a band `band` high. Nothing when the label
// keeps its text: the size is not shown, or the label shows the size the user gave.
std::optional<QString> openingSizeLabelText(const Plot &plot, QSize canvas, int band, bool metric);
