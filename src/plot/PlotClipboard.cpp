/*
 * Carries one item through the system clipboard and a record kept here: copy splits picture from
 * attributes, and itemFrom joins them again. A copy has to come first, because pasteable gives
 * nothing while the record's label is empty, even if the clipboard holds a picture.
 */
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

void forget() {
    record() = Record();
}

std::vector<InstrumentPtr>::iterator firstChosen(Plot &plot) {
    return std::find_if(plot.items.begin(), plot.items.end(),
                        [](const InstrumentPtr &i) { return i && (i->selected || i->toresize); });
}

void copyAttributes(const StageItem &from, StageItem &to) {
    // A note or turn is only ever set here, not cleared, so the target should start as a fresh
    // item.
    if (from.note) {
        to.note = true;
        to.message = from.message;
        to.notecolor = from.notecolor;
        to.notesize = from.notesize;
        to.notebold = from.notebold;
    }
    if (from.rotated) {
        to.rotated = true;
        to.r_angle = from.r_angle;
    }
    for (bool StageItem::*kind : {&StageItem::imported, &StageItem::ineligible, &StageItem::resized,
                                  &StageItem::riser, &StageItem::reversed})
        to.*kind = from.*kind;
}

void copy(const StageItem &item) {
    Record &clip = record();
    QGuiApplication::clipboard()->setImage(item.p.image());
    // Without this reset, a note or turn from the previous copy would survive when this item has
    // none.
    clip.attributes = StageItem();
    copyAttributes(item, clip.attributes);
    clip.onclip = baseLabel(item.label, item.note);
}

std::pair<InstrumentPtr, int> cut(Plot &plot) {
    const auto at = firstChosen(plot);
    if (at == plot.items.end())
        return {nullptr, -1};
    // Keeps the item alive past the erase, which also invalidates `at`; the index is taken
    // beforehand for the same reason.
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
    auto item = std::make_shared<StageItem>();
    copyAttributes(clip.attributes, *item);

    // A fresh opaque picture: whatever the clipboard's format, see-through parts become white.
    Picture pic(image.width(), image.height());
    {
        QPainter g(&pic.edit());
        g.drawImage(0, 0, image);
    }
    item->p = pic;
    // The size follows the pasted picture: a 40 x 30 image gives a 40 x 30 item, whatever size was
    // copied.
    item->width = pic.width();
    item->height = pic.height();
    item->label = clip.onclip;
    return item;
}

} // namespace PlotClipboard
