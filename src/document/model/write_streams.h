#pragma once
// The plot → the bytes of each stream of a plot document, built in memory exactly as the
// format lists the fields (big-endian Int32 and Double, one-byte Booleans, PStrings of
// UTF-8, stored pictures as Int32 length + PNG bytes). What the streams hold that the plot
// works out rather than keeps (the curtain's width, the wings' height, the grid list's page
// count, the floor as shown) is worked out here, from the plot as it is.
#include "document/model/read_streams.h"
#include "platform/PictureBlob.h"
#include "platform/VirtualVolume.h"
#include "plot/Plot.h"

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

QByteArray write_theversion(const Plot &plot);
QByteArray write_belated(const Plot &plot);
// `name`: the plot's name as the document stores it.
QByteArray write_thedata(const Plot &plot, const QString &name, const BulkWriters &bulk = {});
QByteArray write_is_note(const Plot &plot);
QByteArray write_rotator(const Plot &plot);
QByteArray write_thelock(const Plot &plot);
QByteArray write_thedata1(const Plot &plot);
// `bandHeight`: the input-list band's height now; the wings hang down to it.
QByteArray write_thedata2(const Plot &plot, int bandHeight);
QByteArray write_gridfile(const Plot &plot);
QByteArray write_show(const Plot &plot);
QByteArray write_th_list(const Plot &plot);
QByteArray write_thestage(const Plot &plot, const BulkWriters &bulk = {});
// While "thestage" holds the floor with its dressing drawn on (the curtain is down), the floor
// itself is kept beside it, so that the dressing can be laid on it afresh after the plot is
// opened. Older readers pass over a stream they do not know.
bool keepsBareFloor(const Plot &plot);
QByteArray write_barefloor(const Plot &plot, const BulkWriters &bulk = {});
QByteArray write_listheight(const Plot &plot, const BulkWriters &bulk = {});
// "listheight" holds the grid list's pages only while the list is laid out in sub-columns; in
// another style the plot still keeps them for when the grid is chosen again, so they are kept
// beside it in a stream of their own, in the same form. Older readers pass over it.
bool keepsGridPages(const Plot &plot);
QByteArray write_gridpages(const Plot &plot, const BulkWriters &bulk = {});

// The grid list's pages a save stores: while the list is laid out in sub-columns, the last of
// pages 1..10 with a layout, or the pages in use when none has one; never more than ten.
std::int32_t pagesSaved(const Plot &plot);

// Every stream of a save, in the document's order, each under its condition: `is_note`
// only with items, `thedata1` only while the drawing layer has content, `thedata2` only
// while the curtain is shown. The other ten are always there, empty when they hold nothing,
// so a re-save never leaves bytes of an earlier, longer stream behind.
StreamList writeStreams(const Plot &plot, const QString &name, int bandHeight, const BulkWriters &bulk = {});

// The page recount of a save: the last of pages 1..10 with a stored layout, or `blocks`
// unchanged when none has one; never more than ten pages.
std::int32_t recountPages(const QStringList &settings, std::int32_t blocks);

} // namespace Doc
