#include "plot/PlotClipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <algorithm>

namespace PlotClipboard {

Record &record() {
    static Record r;
    return r;
}

void forget() { record() = Record(); }

std::vector<InstrumentPtr>::iterator firstChosen(Plot &plot) {
    return std::find_if(plot.items.begin(), plot.items.end(),
                        [](const InstrumentPtr &i) { return i && (i->selected || i->toresize); });
}

void copy(const instrument &item) {
    Record &clip = record();
    QGuiApplication::clipboard()->setImage(item.p.image());
    clip.note1 = item.note;
    clip.note2 = item.note ? item.message : QString();
    clip.note3 = item.note ? item.notecolor : QColor(Qt::black);
    clip.note4 = item.note ? item.notesize : 0;
    clip.note5 = item.note && item.notebold;
    clip.instprops = {item.rotated, item.imported, item.ineligible, item.resized, item.riser, item.reversed};
    clip.i_angle = item.r_angle;
    clip.onclip = baseLabel(item.nom, item.note);
}

std::pair<InstrumentPtr, int> cut(Plot &plot) {
    const auto at = firstChosen(plot);
    if (at == plot.items.end())
        return {nullptr, -1};
    const InstrumentPtr item = *at;
    const int index = int(at - plot.items.begin());
    copy(*item);
    plot.items.erase(at);
    return {item, index};
}

QImage pasteable() {
    const QClipboard *system = QGuiApplication::clipboard();
    const QMimeData *mime = system->mimeData();
    if (record().onclip.isEmpty() || !mime || !mime->hasImage())
        return QImage();
    return system->image();
}

InstrumentPtr itemFrom(const QImage &image) {
    const Record &clip = record();
    auto item = std::make_shared<instrument>();
    if (clip.note1) {
        item->note = true;
        item->message = clip.note2;
        item->notecolor = clip.note3;
        item->notesize = clip.note4;
        item->notebold = clip.note5;
    }
    item->rotated = clip.instprops.at(0);
    if (item->rotated)
        item->r_angle = clip.i_angle;
    item->imported = clip.instprops.at(1);
    item->ineligible = clip.instprops.at(2);
    item->resized = clip.instprops.at(3);
    item->riser = clip.instprops.at(4);
    item->reversed = clip.instprops.at(5);

    // A fresh opaque picture: whatever the clipboard's format, see-through parts become white.
    Picture pic(image.width(), image.height());
    {
        QPainter g(&pic.edit());
        g.drawImage(0, 0, image);
    }
    item->p = pic;
    item->width = pic.width();
    item->height = pic.height();
    item->nom = clip.onclip;
    return item;
}

} // namespace PlotClipboard
