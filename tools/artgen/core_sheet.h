#pragma once
// Contact sheets: every item's front view (and the other pictures), labelled, on a
// few pages, so a person can check the art at a glance.
#include <QImage>
#include <QPainter>
#include <QString>
#include <vector>

namespace art {

struct SheetEntry {
    QImage image;
    QString label;
    QString section; // a new section starts a new row with a heading
};

// Light corner ticks that show the picture's rectangle `r` on a sheet without touching it.
void cornerTicks(QPainter &p, const QRect &r);

// Lays the entries out in rows on pages `pageWidth` wide and at most `pageHeight` high.
std::vector<QImage> layoutSheets(const QString &title, const std::vector<SheetEntry> &entries, int pageWidth,
                                 int pageHeight);

} // namespace art
