#pragma once
// Plots and byte helpers shared by the document tests.
#include "common/QStringPrinter.h"
#include "document/model/read_streams.h"
#include "document/model/write_streams.h"
#include "platform/BinaryStream.h"
#include "platform/PictureBlob.h"
#include "platform/VirtualVolume.h"
#include "plot/Plot.h"

#include <QByteArray>
#include <QPainter>
#include <initializer_list>
#include <map>
#include <ostream>

namespace DocTest {

inline QByteArray bytes(std::initializer_list<int> values) {
    QByteArray out;
    for (int v : values)
        out.append(char(v));
    return out;
}

inline QByteArray int32(std::int32_t v) {
    BinaryStream s;
    s.WriteInt32(v);
    return s.data();
}

inline QByteArray pstring(const QByteArray &utf8) {
    return char(utf8.size()) + utf8;
}

// A small opaque picture of its own colour, so that pictures can be told apart.
inline Picture picture(int w, int h, QColor colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    g.fillRect(1, 1, w - 2, h - 2, colour);
    return Picture(image, 0);
}

inline InstrumentPtr item(int left, int top, const QString &nom, QColor colour = Qt::darkGray) {
    auto it = std::make_shared<StageItem>();
    it->left = left;
    it->top = top;
    it->label = nom;
    it->p = picture(20, 12, colour);
    return it;
}

// A curtain picture `width` wide, as the stage makes one.
inline Picture curtainOfWidth(int width) {
    QImage image(width, 4, QImage::Format_RGB32);
    image.fill(QColor(120, 20, 20));
    return Picture(image, 1);
}

// A plot that uses every part of the document.
Plot fullPlot();

// Every stream of `plot` as a save writes them, under the name the plot shows, with no list band.
inline StreamList streamsOf(const Plot &plot) {
    return Doc::writeStreams(plot, plot.nameOnStage, 0);
}

// Streams by name, as a document holds them.
using Streams = std::map<QString, QByteArray>;
Streams toMap(const StreamList &list);

} // namespace DocTest

namespace DocTest {
// Fails the current test on the first field where the two plots differ.
void expectSamePlot(const Plot &a, const Plot &b);
bool samePicture(const Picture &a, const Picture &b);
// A lookup over streams held in a map.
inline auto lookupIn(const Streams &streams) {
    return [&streams](const QString &name) -> std::optional<QByteArray> {
        auto it = streams.find(name);
        if (it == streams.end())
            return std::nullopt;
        return it->second;
    };
}
} // namespace DocTest

// Readable test output for Qt strings.
inline void PrintTo(const QStringList &l, std::ostream *os) {
    *os << '{' << l.join(QStringLiteral(", ")).toStdString() << '}';
}
