#pragma once
// Reading pages: each picture alone, as a crew meets it on a plot, for a reader who is told
// only that these are things on a music stage. One picture a page at twice its pixel size on
// white, the page named by a number only, and the key that names each number kept outside the
// pages' folder, so nothing the reader may open gives an answer away.
#include "Art.h"

#include <QImage>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

// The labels of the kinds whose pictures are hardest to name alone (thin winds, seats, small
// folk instruments, the details a crew acts on, players of rarer instruments). A reading
// sample gives them about half its places, since they are the ones a reading has to watch.
const QStringList &hardToReadLabels();

// Indices into `items` of `count` distinct front views of stage items (fewer when there are
// fewer): about half from the hard-to-read kinds, the rest from every other, in an order the
// seed gives. The same items and seed always give the same sample.
std::vector<size_t> readingSample(const std::vector<Item> &items, int count, quint32 seed);

// A picture as a reader sees it: its own pixels, each made a 2 × 2 block, on white.
QImage readingPage(const QImage &picture);

struct ReadingReport {
    int pages = 0;
    QString keyFile;
    QStringList errors;
};

// Writes 001.png, 002.png, … into `dir` (emptied of earlier pages first) and the key, "number,
// file, item, category" a line, to `dir` + ".key" beside the folder.
ReadingReport writeReadingPages(const std::vector<Item> &items, const QString &dir, int count, quint32 seed);

} // namespace art
