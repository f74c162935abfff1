#pragma once
// The input list's band at an output's scale: the paged grid list typeset from its cells.
// (The free text's band at a scale is declared with its layout, in output/ListBandLayout.h.)
#include "output/PrintText.h"
#include "plot/Plot.h"

#include <QSize>
#include <cstdint>

class QPainter;

// Page `page` (from 1) of the grid list typeset from its cells in its own column form, at the
// scale xs x ys, into the band of a stage `stage` big whose band is `band` high. The page
// starts a column right of the running edge `edge` (target pixels), which moves on to where the
// next page starts. `typesetter` sets the texts.
void drawGridPageScaled(QPainter &g, const Plot &plot, std::int32_t page, QSize stage, int band, double xs,
                        double ys, std::int32_t &edge, PrintText::Typesetter &typesetter);
