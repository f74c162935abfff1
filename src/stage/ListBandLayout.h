#pragma once
// The free-text input list as the band shows it, for print and export to draw at their scale.
class QPainter;

// The band's picture of the plot's free-text list, W x B stage pixels of the window, drawn by `g`
// from the picture's top-left at the stage's scale: the same head of the list in the same
// columns and lines as the stage's band, whatever the painter's scale.
void drawFreeTextBand(QPainter &g, int W, int B);
