#pragma once
// One placed item of the plot: a picture at a position on the stage canvas, with its
// label, selection state, lock rules, transform and kind flags. Where it stood before a move
// is the plot's history's to keep.
// Items are shared (std::shared_ptr); the item list owns one reference to each.
#include "platform/Picture.h"

#include <QByteArray>
#include <QColor>
#include <QPainter>
#include <QSize>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class StageItem {
  public:
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    Picture p;
    // The stored bytes of a picture a document held that could not be decoded, and the stand-in
    // shown for it: while the item still shows that stand-in, a save writes the bytes back as
    // they were, so a picture this build cannot read is never lost by opening and saving.
    QByteArray undecodedPicture;
    qint64 undecodedStandIn = 0;
    bool keepsUndecodedPicture() const {
        return !undecodedPicture.isEmpty() && p.image().cacheKey() == undecodedStandIn;
    }
    bool selected = false;
    QString label;
    bool toresize = false;
    bool LockRight = false;
    std::int32_t LockR = 0;
    bool LockBottom = false;
    std::int32_t LockB = 0;
    double centered = 0;
    bool lockH = false;
    double middle = 0;
    bool LockV = false;
    bool ineligible = false;
    bool imported = false;
    bool clone = false;
    bool rotated = false;
    std::int32_t r_angle = 0;
    bool cut = false;
    bool resized = false;
    bool riser = false;
    bool reversed = false;
    bool note = false;
    std::int32_t notesize = 0;
    bool notebold = false;
    QColor notecolor = Qt::black;
    QString message;
    bool isagroup = false;
    QString fontname;
    std::int32_t lined = 0;
    bool sideToSideTruss = false;
    bool seen = true;
    bool stair = false;
    std::int32_t stairtop = 0;
    std::int32_t stairleft = 0;
    bool scaled = false;
    Picture oldpic;

    // Draws the picture, white see-through, at (left, top) at its own size.
    void drawSelf(QPainter &g) const;
    // The item as the stage shows it: nothing while out of sight, else its picture, with the
    // selection frame (in `selection`) while selected and the frame and resize grip in resize
    // mode. Changes nothing of the item.
    void paint(QPainter &g, const QColor &selection) const;
    // The selection frame in `selection`, and with `withGrip` the resize grip.
    void drawMarks(QPainter &g, bool withGrip, const QColor &selection) const;
    // Pixel hit test on a stage canvas of `canvas`: on a non-white pixel of the picture, or on
    // the frame of a selected item, or on the frame and grip of an item in resize mode.
    bool within(std::int32_t x, std::int32_t y, QSize canvas) const;
    // The resize grip's hot zone (9 x 9, strict comparisons), only in resize mode.
    bool intheblue(std::int32_t x, std::int32_t y) const;

    // The one-pixel frame on the box's outermost pixels, and the 10 x 10 grip.
    QRect box() const { return QRect(left, top, width, height); }
    QRect grip() const { return QRect(left + width - 10, top + height - 10, 10, 10); }
};

using InstrumentPtr = std::shared_ptr<StageItem>;

// A rectangle given by a corner and extents that may be negative (reaching back from the
// corner) made positive; false when it covers no pixel.
inline bool NormalizeRect(int &x, int &y, int &w, int &h) {
    if (w < 0) {
        x += w;
        w = -w;
    }
    if (h < 0) {
        y += h;
        h = -h;
    }
    return w != 0 && h != 0;
}
// Framework drawing rules: DrawRect(x, y, w, h) covers x .. x+w-1 with a 1-pixel pen.
void DrawRect(QPainter &g, int x, int y, int w, int h);
void FillRect(QPainter &g, int x, int y, int w, int h);
// An item's key in the view dictionary: its label's text before the first "."; a label
// that holds no "." or begins with one is its own key. A view suffix stays in the key.
QString labelKey(const QString &nom);
// The label an item's copy starts from: the key without the "." and number that made it
// unique, with the "..." a text note's label ends in; a label without such a "." is its own.
QString baseLabel(const QString &nom, bool note);
// Double to Int32 conversion (truncation toward zero, clamped to the Int32 range).
std::int32_t toInt32(double v);
