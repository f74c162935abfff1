#pragma once
// The plot as Save would write it, for tests that compare plots: every stream, each picture as
// the hash of its pixels (two pictures of the same pixels are one plot, however their files were
// encoded), and the names of the streams in which two such plots differ.
#include "document/model/read_streams.h"
#include "document/model/write_streams.h"
#include "platform/BinaryStream.h"
#include "platform/Picture.h"
#include "plot/Plot.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QImage>
#include <QStringList>
#include <algorithm>
#include <string>

namespace PlotBytes {

inline void pixelsOf(BinaryStream &s, const Picture &picture) {
    if (picture.isNull()) {
        s.WriteInt32(0);
        return;
    }
    const QImage &image = picture.image();
    QCryptographicHash h(QCryptographicHash::Md5);
    h.addData(QByteArray::number(image.width()) + 'x' + QByteArray::number(image.height()) + ':' +
              QByteArray::number(int(image.format())));
    for (int y = 0; y < image.height(); ++y)
        h.addData(QByteArrayView(reinterpret_cast<const char *>(image.constScanLine(y)),
                                 qsizetype(image.width()) * image.depth() / 8));
    s.WriteInt32(1);
    s.Write(h.result());
}

// What Save would write of `plot` now, its pictures as their pixels.
inline StreamList of(const Plot &plot) {
    return Doc::writeStreams(plot, plot.nameOnStage, Plot::current().bandHeight(),
                             {pixelsOf, Doc::writeListText});
}

// The names of the streams that differ between two plots, with where each first differs.
inline std::string differing(const StreamList &a, const StreamList &b) {
    std::string out;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i)
        if (i >= a.size() || i >= b.size() || a[i] != b[i]) {
            out += (i < a.size() ? a[i].first : b[i].first).toStdString() +
                   (i < a.size() && i < b.size() && a[i].first != b[i].first ? "/" + b[i].first.toStdString()
                                                                             : "") +
                   " ";
            if (i < a.size() && i < b.size()) {
                const QByteArray &x = a[i].second, &y = b[i].second;
                qsizetype at = 0;
                while (at < x.size() && at < y.size() && x[at] == y[at])
                    ++at;
                out += "(sizes " + std::to_string(x.size()) + "/" + std::to_string(y.size()) +
                       ", from byte " + std::to_string(at) + ": " + x.mid(at, 12).toHex().toStdString() +
                       " / " + y.mid(at, 12).toHex().toStdString() + ") ";
            }
        }
    return out;
}

// Both input lists as the plot holds them: the free text, and the grid's cells when the plot uses
// the grid.
inline QString listsOf(const Plot &plot) {
    QString out = plot.listText;
    for (int n = 1; plot.listSubcolumns && n <= Doc::pagesSaved(plot); ++n) {
        QStringList cells(Doc::kCellsPerPage);
        for (int j = 0; j < cells.size() && j < plot.page(n)->size(); ++j)
            cells[j] = plot.page(n)->at(j);
        out += QLatin1Char('|') + cells.join(QLatin1Char(','));
    }
    return out;
}

} // namespace PlotBytes
