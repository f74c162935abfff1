#pragma once
// Plot model → the bytes of each stream of a plot document, built in memory exactly as the
// format lists the fields (big-endian Int32 and Double, one-byte Booleans, PStrings of
// UTF-8, stored pictures as Int32 length + PNG bytes).
#include "document/model/PlotModel.h"
#include "platform/PictureBlob.h"
#include "platform/VirtualVolume.h"

#include <QByteArray>

namespace Doc {

// How a picture goes into a stream: its stored form for a save.
using PictureWriter = void (*)(BinaryStream &, const Picture &);
// How the list text goes into a stream: for a save, its UTF-8 bytes after their Int32 length.
using TextWriter = void (*)(BinaryStream &, const QString &);
void writeListText(BinaryStream &s, const QString &text);

// The bulky parts of a plot, as a save stores them. Telling two plots apart needs only
// something that differs where the pictures' pixels or the list's bytes differ, at a fraction
// of the cost.
struct BulkWriters {
    PictureWriter picture = PictureBlob::writeStored;
    TextWriter list = writeListText;
};

QByteArray write_theversion(const PlotModel &plot);
QByteArray write_belated(const PlotModel &plot);
QByteArray write_thedata(const PlotModel &plot, const BulkWriters &bulk = {});
QByteArray write_is_note(const PlotModel &plot);
QByteArray write_rotator(const PlotModel &plot);
QByteArray write_thelock(const PlotModel &plot);
QByteArray write_thedata1(const PlotModel &plot);
QByteArray write_thedata2(const PlotModel &plot);
QByteArray write_gridfile(const PlotModel &plot);
QByteArray write_show(const PlotModel &plot);
QByteArray write_th_list(const PlotModel &plot);
QByteArray write_thestage(const PlotModel &plot, const BulkWriters &bulk = {});
QByteArray write_listheight(const PlotModel &plot, const BulkWriters &bulk = {});

// Every stream of a save, in the document's order, each under its condition: `is_note`
// only with items, `thedata1` only while the drawing layer has content, `thedata2` only
// while the curtain is shown. The other ten are always there, empty when they hold nothing,
// so a re-save never leaves bytes of an earlier, longer stream behind.
StreamList writeStreams(const PlotModel &plot, const BulkWriters &bulk = {});

} // namespace Doc
