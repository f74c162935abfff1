#pragma once
// The free-text input list as the band shows it, for print and export to draw at their scale.
#include "platform/Picture.h"

#include <QFont>
#include <QString>
#include <QTextOption>

class QPainter;
class QPoint;

// What the band's free-text picture is drawn from: the list as last written, the editor's font
// and text options, and the window's width W and the band's height B (stage pixels). Taken on
// the main thread, where the list and its editor live; drawn from on any one thread.
struct FreeTextBand {
    QString text;
    QFont font;
    QTextOption option;
    int W = 0;
    int B = 0;
};

// The band's picture of the list as the stage shows it, and the window width that would show
// more of it (0 when the list fits or the window is as wide as a band goes). A band too small
// to hold anything has no picture.
struct FreeTextBandPicture {
    Picture pic;
    int need = 0;
};
FreeTextBandPicture freeTextBandPicture(const FreeTextBand &band);

// The band's picture of the list, drawn by `g` from the picture's top-left at the stage's scale:
// the same head of the list in the same columns and lines as the stage's band, whatever the
// painter's scale. It reads nothing but `band`.
void drawFreeTextBand(QPainter &g, const FreeTextBand &band);

// The band's picture at an output's scale (xs, ys), drawn by `g` onto the raster of a window H
// stage pixels high where the stage's band lies: the one drawing of the band for every output.
void drawFreeTextBandScaled(QPainter &g, const FreeTextBand &band, int H, double xs, double ys);
// The raster pixel that picture starts at.
QPoint freeTextBandOrigin(int H, int B, double xs, double ys);
