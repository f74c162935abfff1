#include "document/model/write_streams.h"

#include "document/model/DrawingStream.h"
#include "platform/BinaryStream.h"
#include "platform/PictureBlob.h"
#include "plot/Dressing.h"
#include "plot/ItemLabels.h"
#include "plot/StageArea.h"
#include "plot/StageItem.h"

#include <QSize>
#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <utility>

namespace Doc {

namespace {

// A stream's fields written straight into its bytes, in the stored layout (big-endian Int32 and
// Double, one-byte Booleans, PStrings cut as BinaryStream cuts them). The per-item streams of a
// large plot are thousands of small fields, and growing a BinaryStream field by field took most
// of a save's own time.
class Fields {
  public:
    // `expected`: the bytes the stream will most likely take, made room for at once.
    explicit Fields(qsizetype expected) : bytes_(expected, Qt::Uninitialized), at_(bytes_.data()) {}

    void int32(std::int32_t v) { qToBigEndian(v, room(4)); }
    void boolean(bool v) { *room(1) = v ? 1 : 0; }
    void real(double v) {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        qToBigEndian(bits, room(8));
    }
    void pstring(const QString &s) {
        // Most names are plain ASCII, one byte a character: copied straight in.
        if (s.size() <= 255) {
            char *at = room(1 + s.size());
            qsizetype i = 0;
            for (const QChar c : s) {
                if (c.unicode() >= 0x80)
                    break;
                at[++i] = char(c.unicode());
            }
            if (i == s.size()) {
                at[0] = char(i);
                return;
            }
            at_ = at; // the room goes back: the text is written cut, below
        }
        const QByteArray text = utf8Truncated(s, 255);
        *room(1) = char(text.size());
        std::memcpy(room(text.size()), text.constData(), size_t(text.size()));
    }
    void raw(const QByteArray &bytes) {
        if (!bytes.isEmpty())
            std::memcpy(room(bytes.size()), bytes.constData(), size_t(bytes.size()));
    }
    // A bulky part (a picture, the list text) as `write` stores it, through a BinaryStream lent
    // these bytes at its place: no copy of the part is made on the way.
    template <typename Part> void bulky(void (*write)(BinaryStream &, const Part &), const Part &part) {
        qsizetype end = 0;
        {
            BinaryStream s(std::move(bytes_));
            s.setPosition(at_ - s.data().constData());
            write(s, part);
            end = s.Position();
            bytes_ = s.data();
        }
        at_ = bytes_.data() + end;
    }
    QByteArray take() && {
        bytes_.truncate(at_ - bytes_.constData());
        return std::move(bytes_);
    }

  private:
    char *room(qsizetype n) {
        if (bytes_.constData() + bytes_.size() - at_ < n) {
            const qsizetype used = at_ - bytes_.constData();
            bytes_.resize(std::max(bytes_.size() * 2, used + n));
            at_ = bytes_.data() + used;
        }
        return std::exchange(at_, at_ + n);
    }
    QByteArray bytes_;
    char *at_; // the next field's place in bytes_
};

qsizetype itemCount(const Plot &plot) {
    return qsizetype(plot.items.size());
}

} // namespace

QByteArray write_theversion(const Plot &plot) {
    Fields s(16);
    s.pstring(QString::fromLatin1(kVersion));
    s.boolean(plot.converted);
    return std::move(s).take();
}

QByteArray write_belated(const Plot &plot) {
    Fields s(itemCount(plot));
    for (const InstrumentPtr &item : plot.items)
        s.boolean(item->scaled);
    return std::move(s).take();
}

void writeListText(BinaryStream &s, const QString &text) {
    const QByteArray list = text.toUtf8();
    s.WriteInt32(std::int32_t(list.size()));
    s.Write(list);
}

QByteArray write_thedata(const Plot &plot, const QString &name, const BulkWriters &bulk) {
    Fields s(2048 + 64 * itemCount(plot)); // the pictures' bytes make room as they come
    s.int32(plot.canvasSize.width());
    s.int32(plot.canvasSize.height());
    s.boolean(plot.hasCurtain);
    s.boolean(plot.hasWings);
    s.int32(std::int32_t(plot.items.size()) - 1);
    // Text typed into the free-text list is part of the plot before it is written to the
    // stage, as the grid list's cells are: both lists' windows put each edit into it.
    s.bulky(bulk.list, plot.listText);
    s.pstring(name);
    for (const InstrumentPtr &item : plot.items) {
        s.int32(item->left);
        s.int32(item->top);
        s.pstring(item->label);
        if (item->keepsUndecodedPicture()) {
            s.int32(std::int32_t(item->undecodedPicture.size()));
            s.raw(item->undecodedPicture);
        } else {
            s.bulky(bulk.picture, item->p);
        }
    }
    s.boolean(plot.drawing.hasContent);
    if (!plot.rightLegs.isNull()) {
        s.bulky(bulk.picture, plot.rightLegs);
        s.int32(plot.legCount);
    }
    return std::move(s).take();
}

QByteArray write_is_note(const Plot &plot) {
    Fields s(2 * itemCount(plot) + 1); // room for the plain items; notes make more
    for (const InstrumentPtr &item : plot.items) {
        s.boolean(item->note);
        if (!item->note)
            continue;
        s.int32(item->notesize);
        s.boolean(item->notebold);
        s.int32(item->notecolor.red());
        s.int32(item->notecolor.green());
        s.int32(item->notecolor.blue());
        s.pstring(item->message);
        s.pstring(item->fontname);
        s.int32(item->lined);
    }
    for (const InstrumentPtr &item : plot.items)
        s.boolean(item->stair);
    s.boolean(plot.floorKeepsItemSizes);
    return std::move(s).take();
}

QByteArray write_rotator(const Plot &plot) {
    Fields s(10 * itemCount(plot));
    for (const InstrumentPtr &item : plot.items) {
        s.boolean(item->rotated);
        s.int32(item->r_angle);
        s.boolean(item->imported);
        // A note or a badged item is saved as not to be resized, by its label.
        s.boolean(resizeBarred(*item));
        s.boolean(item->resized);
        s.boolean(item->riser);
        s.boolean(item->reversed);
    }
    return std::move(s).take();
}

QByteArray write_thelock(const Plot &plot) {
    Fields s(28 * itemCount(plot));
    for (const InstrumentPtr &item : plot.items) {
        s.boolean(item->LockRight);
        s.int32(item->LockR);
        s.boolean(item->LockBottom);
        s.int32(item->LockB);
        s.boolean(item->lockH);
        s.real(item->centered);
        s.boolean(item->LockV);
        s.real(item->middle);
    }
    return std::move(s).take();
}

QByteArray write_thedata1(const Plot &plot) {
    return writeDrawing(plot.drawing);
}

QByteArray write_thedata2(const Plot &plot, int bandHeight) {
    Fields s(32);
    if (!plot.hasCurtain || plot.curtain.isNull())
        return std::move(s).take();
    s.int32(plot.curtain.width());
    s.int32(plot.curtainLeftHandleX);
    s.int32(plot.curtainRightHandleX);
    // The depth the curtain hangs at, as the stage shows it (the depth handle's top).
    s.int32(plot.curtainTop);
    if (plot.hasWings) {
        // From the canvas, the list band and the depth as they are now: the drawing overlay's
        // height follows the band only when the overlay is next opened.
        s.int32(Dressing::wingLength(plot, plot.canvasSize.height(), bandHeight));
        if (plot.rightLegs.isNull()) {
            s.int32(plot.rightWingX);
            s.int32(plot.leftWingX);
        }
    }
    return std::move(s).take();
}

QByteArray write_gridfile(const Plot &plot) {
    Fields s(8);
    s.int32(toInt32(plot.gridStep)); // the whole step the grid is drawn with
    s.boolean(plot.gridShown);
    s.boolean(plot.gridPrinted);
    return std::move(s).take();
}

// The size the label shows: a floor's own while one is in use and its size is known (the plot
// keeps no other place for it, and opens with it again), else the user's. Whole numbers, as the
// stream holds them.
static QSize sizeShown(const Plot &plot) {
    if (plot.hasFloor) {
        const std::optional<std::int32_t> width = StageArea::wholeSize(plot.floorSizeWidth);
        const std::optional<std::int32_t> depth = StageArea::wholeSize(plot.floorSizeDepth);
        if (width && depth)
            return {*width, *depth};
    }
    return {plot.shownWidth, plot.shownDepth};
}

QByteArray write_show(const Plot &plot) {
    Fields s(16);
    s.boolean(plot.sizeLabelShown);
    s.boolean(plot.showAs);
    if (plot.showAs) {
        const QSize shown = sizeShown(plot);
        s.int32(shown.width());
        s.int32(shown.height());
    }
    return std::move(s).take();
}

QByteArray write_th_list(const Plot &plot) {
    Fields s(4 + 16 * qsizetype(plot.takenLabels.size()));
    if (plot.takenLabels.isEmpty())
        return std::move(s).take();
    s.int32(std::int32_t(plot.takenLabels.size()) - 1);
    for (const QString &label : plot.takenLabels)
        s.pstring(label);
    return std::move(s).take();
}

QByteArray write_thestage(const Plot &plot, const BulkWriters &bulk) {
    Fields s(16);
    s.boolean(plot.hasFloor);
    if (plot.hasFloor) {
        s.boolean(plot.floorAtTop);
        s.bulky(bulk.picture, plot.floorShown()); // a missing floor picture is stored as length 0
    }
    return std::move(s).take();
}

bool keepsBareFloor(const Plot &plot) {
    return plot.hasFloor && plot.hasCurtain && !plot.floor.isNull() && !plot.floorWithCurtain.isNull();
}

QByteArray write_barefloor(const Plot &plot, const BulkWriters &bulk) {
    Fields s(16);
    s.bulky(bulk.picture, plot.floor);
    return std::move(s).take();
}

std::int32_t pagesSaved(const Plot &plot) {
    return plot.listSubcolumns ? recountPages(plot.listPageLayouts, plot.listPageCount) : plot.listPageCount;
}

namespace {
// The grid's page count and its pages 1 to it, as the sub-column style saves them.
void writePages(Fields &s, const Plot &plot, const BulkWriters &bulk) {
    const std::int32_t count = recountPages(plot.listPageLayouts, plot.listPageCount);
    s.int32(count);
    // Every page record has its three parts: a page never stored gives an empty layout,
    // no picture (length 0) and 24 empty cells.
    static const Picture none;
    for (std::int32_t i = 0; i < count; ++i) {
        s.pstring(i < plot.listPageLayouts.size() ? plot.listPageLayouts[i] : QString());
        s.bulky(bulk.picture, size_t(i) < plot.listPages.size() ? plot.listPages[size_t(i)] : none);
        const QStringList *cells = plot.page(i + 1);
        for (int j = 0; j < kCellsPerPage; ++j)
            s.pstring(cells && j < cells->size() ? cells->at(j) : QString());
    }
}
} // namespace

QByteArray write_listheight(const Plot &plot, const BulkWriters &bulk) {
    Fields s(256);
    s.boolean(plot.listEightLines);
    s.boolean(plot.listSubcolumns);
    s.boolean(plot.listOff);
    if (plot.listSubcolumns)
        writePages(s, plot, bulk);
    return std::move(s).take();
}

bool keepsGridPages(const Plot &plot) {
    return !plot.listSubcolumns && recountPages(plot.listPageLayouts, plot.listPageCount) > 0;
}

QByteArray write_gridpages(const Plot &plot, const BulkWriters &bulk) {
    Fields s(256);
    writePages(s, plot, bulk);
    return std::move(s).take();
}

StreamList writeStreams(const Plot &plot, const QString &name, int bandHeight, const BulkWriters &bulk) {
    StreamList out;
    auto add = [&](const char *stream, QByteArray bytes) {
        out.emplace_back(QString::fromLatin1(stream), std::move(bytes));
    };
    add("theversion", write_theversion(plot));
    add("belated", write_belated(plot));
    add("thedata", write_thedata(plot, name, bulk));
    if (!plot.items.empty())
        add("is_note", write_is_note(plot));
    add("rotator", write_rotator(plot));
    add("thelock", write_thelock(plot));
    if (plot.drawing.hasContent)
        add("thedata1", write_thedata1(plot));
    if (plot.hasCurtain)
        add("thedata2", write_thedata2(plot, bandHeight));
    add("gridfile", write_gridfile(plot));
    add("show", write_show(plot));
    add("th_list", write_th_list(plot));
    add("thestage", write_thestage(plot, bulk));
    if (keepsBareFloor(plot))
        add("barefloor", write_barefloor(plot, bulk));
    add("listheight", write_listheight(plot, bulk));
    if (keepsGridPages(plot))
        add("gridpages", write_gridpages(plot, bulk));
    return out;
}

std::int32_t recountPages(const QStringList &settings, std::int32_t blocks) {
    for (int i = 0; i < kMaxGridPages && i < settings.size(); ++i)
        if (!settings[i].isEmpty())
            blocks = i + 1;
    return std::clamp<std::int32_t>(blocks, 0, kMaxGridPages);
}

} // namespace Doc
