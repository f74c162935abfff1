#pragma once
// Blind sheets: a seeded random sample of item front views, drawn as numbered cells with no
// captions, and the answer key kept apart, so that someone who has never seen the labels can
// name each picture and be scored against the key.
#include "Art.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

// Indices into `items` of `count` distinct front views of stage items (fewer when there are
// fewer), in the order the seed gives. The same items and seed always give the same sample.
std::vector<size_t> blindSample(const std::vector<Item> &items, int count, quint32 seed);

// Numbered cells (1, 2, …) holding the pictures in order, on pages `pageWidth` wide and at
// most `pageHeight` high. Nothing on a page names its subject. With `pixelsPerFoot` above 0 the
// heading carries a scale bar, since the pictures stand at real size.
std::vector<QImage> blindSheets(const QString &title, const std::vector<QImage> &pictures, int pageWidth,
                                int pageHeight, double pixelsPerFoot = 0);

// The answer key: a header line, then number, file, item and category per picture.
QByteArray blindKey(const std::vector<Item> &items, const std::vector<size_t> &sample);

struct BlindReport {
    int pictures = 0;
    QStringList errors;
};

// Writes sheet-1x-N.png (screen size) and sheet-3x-N.png (print size) with the same numbers,
// and key.tsv, into `dir`.
BlindReport writeBlindTest(const std::vector<Item> &items, const QString &dir, int count, quint32 seed);

} // namespace art
