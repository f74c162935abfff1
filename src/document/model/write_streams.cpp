#include "document/model/write_streams.h"

#include "platform/BinaryStream.h"
#include "platform/PictureBlob.h"

#include <algorithm>

namespace Doc {

QByteArray write_theversion(const PlotModel &plot) {
    BinaryStream s;
    s.WritePString(plot.version);
    s.WriteBoolean(plot.converted);
    return s.data();
}

QByteArray write_belated(const PlotModel &plot) {
    BinaryStream s;
    for (const PlotItem &item : plot.items)
        s.WriteBoolean(item.scaled);
    return s.data();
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
    BinaryStream s;
    for (const PlotItem &item : plot.items) {
        s.WriteBoolean(item.note);
        if (!item.note)
            continue;
        s.WriteInt32(item.notesize);
        s.WriteBoolean(item.notebold);
        s.WriteInt32(item.notecolor.red());
        s.WriteInt32(item.notecolor.green());
        s.WriteInt32(item.notecolor.blue());
        s.WritePString(item.message);
        s.WritePString(item.fontname);
        s.WriteInt32(item.lined);
    }
    for (const PlotItem &item : plot.items)
        s.WriteBoolean(item.stair);
    s.WriteBoolean(plot.dont_scale);
    return s.data();
}

QByteArray write_rotator(const PlotModel &plot) {
    BinaryStream s;
    for (const PlotItem &item : plot.items) {
        s.WriteBoolean(item.rotated);
        s.WriteInt32(item.r_angle);
        s.WriteBoolean(item.imported);
        s.WriteBoolean(item.ineligible);
        s.WriteBoolean(item.resized);
        s.WriteBoolean(item.riser);
        s.WriteBoolean(item.reversed);
    }
    return s.data();
}

QByteArray write_thelock(const PlotModel &plot) {
    BinaryStream s;
    for (const PlotItem &item : plot.items) {
        s.WriteBoolean(item.LockRight);
        s.WriteInt32(item.LockR);
        s.WriteBoolean(item.LockBottom);
        s.WriteInt32(item.LockB);
        s.WriteBoolean(item.lockH);
        s.WriteDouble(item.centered);
        s.WriteBoolean(item.LockV);
        s.WriteDouble(item.middle);
    }
    return s.data();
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
