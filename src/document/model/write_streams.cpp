#include "document/model/write_streams.h"

#include "platform/BinaryStream.h"
#include "platform/PictureBlob.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>
#include <utility>

namespace Doc {

namespace {

// A per-item stream's fields written straight into its bytes, in the stored layout (big-endian
// Int32 and Double, one-byte Booleans, PStrings cut as BinaryStream cuts them). These streams
// are thousands of small fields in a large plot, and growing a BinaryStream field by field took
// most of a save's own time.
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
        const QByteArray text = utf8Truncated(s, 255);
        *room(1) = char(text.size());
        std::memcpy(room(text.size()), text.constData(), size_t(text.size()));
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

qsizetype itemCount(const PlotModel &plot) {
    return qsizetype(plot.items.size());
}

} // namespace

QByteArray write_theversion(const PlotModel &plot) {
    BinaryStream s;
    s.WritePString(plot.version);
    s.WriteBoolean(plot.converted);
    return s.data();
}

QByteArray write_belated(const PlotModel &plot) {
    Fields s(itemCount(plot));
    for (const PlotItem &item : plot.items)
        s.boolean(item.scaled);
    return std::move(s).take();
}

void writeListText(BinaryStream &s, const QString &text) {
    const QByteArray list = text.toUtf8();
    s.WriteInt32(std::int32_t(list.size()));
    s.Write(list);
}

QByteArray write_thedata(const PlotModel &plot, const BulkWriters &bulk) {
    BinaryStream s;
    s.WriteInt32(plot.width);
    s.WriteInt32(plot.height);
    s.WriteBoolean(plot.drop);
    s.WriteBoolean(plot.sides);
    s.WriteInt32(std::int32_t(plot.items.size()) - 1);
    bulk.list(s, plot.listText);
    s.WritePString(plot.name);
    for (const PlotItem &item : plot.items) {
        s.WriteInt32(item.left);
        s.WriteInt32(item.top);
        s.WritePString(item.nom);
        bulk.picture(s, item.p);
    }
    s.WriteBoolean(plot.bf_is);
    if (!plot.legpic_r.isNull()) {
        bulk.picture(s, plot.legpic_r);
        s.WriteInt32(plot.legno);
    }
    return s.data();
}

QByteArray write_is_note(const PlotModel &plot) {
    Fields s(2 * itemCount(plot) + 1); // room for the plain items; notes make more
    for (const PlotItem &item : plot.items) {
        s.boolean(item.note);
        if (!item.note)
            continue;
        s.int32(item.notesize);
        s.boolean(item.notebold);
        s.int32(item.notecolor.red());
        s.int32(item.notecolor.green());
        s.int32(item.notecolor.blue());
        s.pstring(item.message);
        s.pstring(item.fontname);
        s.int32(item.lined);
    }
    for (const PlotItem &item : plot.items)
        s.boolean(item.stair);
    s.boolean(plot.dont_scale);
    return std::move(s).take();
}

QByteArray write_rotator(const PlotModel &plot) {
    Fields s(10 * itemCount(plot));
    for (const PlotItem &item : plot.items) {
        s.boolean(item.rotated);
        s.int32(item.r_angle);
        s.boolean(item.imported);
        s.boolean(item.ineligible);
        s.boolean(item.resized);
        s.boolean(item.riser);
        s.boolean(item.reversed);
    }
    return std::move(s).take();
}

QByteArray write_thelock(const PlotModel &plot) {
    Fields s(28 * itemCount(plot));
    for (const PlotItem &item : plot.items) {
        s.boolean(item.LockRight);
        s.int32(item.LockR);
        s.boolean(item.LockBottom);
        s.int32(item.LockB);
        s.boolean(item.lockH);
        s.real(item.centered);
        s.boolean(item.LockV);
        s.real(item.middle);
    }
    return std::move(s).take();
}

QByteArray write_thedata1(const PlotModel &plot) {
    const DrawingLayer &d = plot.drawing;
    BinaryStream s;
    s.WriteInt32(std::int32_t(d.fillc.size()));
    for (const QColor &c : d.fillc) {
        s.WriteInt32(c.red());
        s.WriteInt32(c.green());
        s.WriteInt32(c.blue());
    }
    for (const std::vector<std::int32_t> *array : d.intArrays()) {
        s.WriteInt32(std::int32_t(array->size()));
        for (std::int32_t v : *array)
            s.WriteInt32(v);
    }
    for (std::int32_t v : d.singles())
        s.WriteInt32(v);
    return s.data();
}

QByteArray write_thedata2(const PlotModel &plot) {
    const CurtainGeometry &c = plot.curtain;
    BinaryStream s;
    if (!c.hasCurtain)
        return s.data();
    s.WriteInt32(c.curtainWidth);
    s.WriteInt32(c.adjRLeft);
    s.WriteInt32(c.adjLLeft);
    s.WriteInt32(c.stagey);
    if (c.hasWingHeight) {
        s.WriteInt32(c.wingHeight);
        if (c.hasWingEdges) {
            s.WriteInt32(c.drawRwing);
            s.WriteInt32(c.drawLwing);
        }
    }
    return s.data();
}

QByteArray write_gridfile(const PlotModel &plot) {
    BinaryStream s;
    s.WriteInt32(plot.gridStep);
    s.WriteBoolean(plot.grd);
    s.WriteBoolean(plot.printgrid);
    return s.data();
}

QByteArray write_show(const PlotModel &plot) {
    BinaryStream s;
    s.WriteBoolean(plot.show_size);
    s.WriteBoolean(plot.showas);
    if (plot.showas) {
        s.WriteInt32(plot.showno1);
        s.WriteInt32(plot.showno2);
    }
    return s.data();
}

QByteArray write_th_list(const PlotModel &plot) {
    BinaryStream s;
    if (plot.thelist.isEmpty())
        return s.data();
    s.WriteInt32(std::int32_t(plot.thelist.size()) - 1);
    for (const QString &label : plot.thelist)
        s.WritePString(label);
    return s.data();
}

QByteArray write_thestage(const PlotModel &plot, const BulkWriters &bulk) {
    BinaryStream s;
    s.WriteBoolean(plot.that_stage);
    if (plot.that_stage) {
        s.WriteBoolean(plot.Topside);
        bulk.picture(s, plot.floor); // a missing floor picture is stored as length 0
    }
    return s.data();
}

QByteArray write_listheight(const PlotModel &plot, const BulkWriters &bulk) {
    BinaryStream s;
    s.WriteBoolean(plot.eight_lines);
    s.WriteBoolean(plot.use_subcolumns);
    s.WriteBoolean(plot.list_off);
    if (!plot.use_subcolumns)
        return s.data();
    const std::int32_t count = std::clamp<std::int32_t>(plot.blocks, 0, kMaxGridPages);
    s.WriteInt32(count);
    // Every page record has its three parts: a page never stored gives an empty layout,
    // no picture (length 0) and 24 empty cells.
    for (std::int32_t i = 0; i < count; ++i) {
        const GridPage page = size_t(i) < plot.pages.size() ? plot.pages[size_t(i)] : GridPage();
        s.WritePString(page.layout);
        bulk.picture(s, page.picture);
        for (int j = 0; j < kCellsPerPage; ++j)
            s.WritePString(j < page.cells.size() ? page.cells[j] : QString());
    }
    return s.data();
}

StreamList writeStreams(const PlotModel &plot, const BulkWriters &bulk) {
    StreamList out;
    auto add = [&](const char *name, QByteArray bytes) { out.emplace_back(QString::fromLatin1(name), std::move(bytes)); };
    add("theversion", write_theversion(plot));
    add("belated", write_belated(plot));
    add("thedata", write_thedata(plot, bulk));
    if (!plot.items.empty())
        add("is_note", write_is_note(plot));
    add("rotator", write_rotator(plot));
    add("thelock", write_thelock(plot));
    if (plot.bf_is)
        add("thedata1", write_thedata1(plot));
    if (plot.drop)
        add("thedata2", write_thedata2(plot));
    add("gridfile", write_gridfile(plot));
    add("show", write_show(plot));
    add("th_list", write_th_list(plot));
    add("thestage", write_thestage(plot, bulk));
    add("listheight", write_listheight(plot, bulk));
    return out;
}

std::int32_t recountPages(const QStringList &settings, std::int32_t blocks) {
    for (int i = 0; i < kMaxGridPages && i < settings.size(); ++i)
        if (!settings[i].isEmpty())
            blocks = i + 1;
    return std::clamp<std::int32_t>(blocks, 0, kMaxGridPages);
}

} // namespace Doc
