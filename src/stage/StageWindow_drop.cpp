// Item drag and drop on the stage canvas: the drag a press on an item prepares, and the
// drop that moves the dragged items or copies the one pressed with the copy modifier.
#include "app/Globals.h"
#include "stage/ProgramHooks.h"
#include "library/FloorPlacing.h"
#include "plot/ItemLabels.h"
#include "plot/PlotClipboard.h"
#include "stage/ItemDrag.h"
#include "stage/StageWindow.h"

#include <QDrag>
#include <QMimeData>
#include <QPixmap>

void StageWindow::startItemDrag() {
    drag_pending = false;
    auto &items = Plot::current().items;
    if (drag_index < 0 || drag_index >= int(items.size()))
        return;
    const InstrumentPtr pressed = items[std::size_t(drag_index)];

    // The pressed item first, then every other selected item in list order.
    ItemDrag::Payload payload;
    payload.press = QPoint(drag_x, drag_y);
    payload.entries.push_back({drag_index, pressed->box()});
    for (std::size_t i = 0; i < items.size(); ++i)
        if (int(i) != drag_index && items[i]->selected)
            payload.entries.push_back({int(i), items[i]->box()});

    // One drag picture of every dragged item in its place.
    QRect bounds;
    for (const ItemDrag::Entry &e : payload.entries)
        bounds = bounds.united(e.rect);
    auto *drag = new QDrag(Canvas1);
    if (bounds.isValid() && bounds.width() <= 4096 && bounds.height() <= 4096) {
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter g(&image);
            for (const ItemDrag::Entry &e : payload.entries) {
                Picture pic = items[std::size_t(e.index)]->p;
                pic.setTransparent(1);
                pic.drawOn(g, e.rect.x() - bounds.x(), e.rect.y() - bounds.y());
            }
        }
        drag->setPixmap(QPixmap::fromImage(image));
        drag->setHotSpot(payload.press - bounds.topLeft());
    }
    auto *mime = new QMimeData;
    mime->setData(QString::fromLatin1(ItemDrag::kMimeType), ItemDrag::encode(payload));
    drag->setMimeData(mime);
    ItemDrag::run(*drag);
    drag->deleteLater();

    // A copy that was not dropped here leaves no mark behind; a drag that ended elsewhere
    // changed nothing.
    pressed->clone = false;
}

bool StageWindow::Canvas1_AcceptDrop(const QMimeData *mime, QObject *source) {
    return mime && source == Canvas1 && mime->hasFormat(QString::fromLatin1(ItemDrag::kMimeType));
}

void StageWindow::Canvas1_DropObject(const QMimeData *mime, QObject *source, Qt::KeyboardModifiers, int x, int y) {
    if (!Canvas1_AcceptDrop(mime, source))
        return;
    auto &items = Plot::current().items;
    const auto payload =
        ItemDrag::decode(mime->data(QString::fromLatin1(ItemDrag::kMimeType)), int(items.size()));
    if (!payload)
        return;
    // Every index names the item that stood there when the drag began, whatever copies
    // this drop inserts before it.
    std::vector<InstrumentPtr> dragged;
    for (const ItemDrag::Entry &e : payload->entries)
        dragged.push_back(items[std::size_t(e.index)]);

    const QPoint shift = QPoint(x, y) - payload->press;
    // One drop is one step for Undo: every item it moved and the copy it made.
    EditHistory::current().beginEdit();
    for (std::size_t k = 0; k < dragged.size(); ++k) {
        instrument &src = *dragged[k];
        const QPoint dropAt = payload->entries[k].rect.topLeft() + shift;
        if (src.p.isNull())
            continue;
        if (src.clone) {
            src.clone = false;
            auto copy = std::make_shared<instrument>();
            if (src.riser)
                items.insert(items.begin(), copy);
            else
                items.push_back(copy);
            copy->p = src.p; // shared until either is edited, with its PNG bytes
            copy->p.setTransparent(0);
            copy->width = copy->p.width();
            copy->height = copy->p.height();
            copy->left = dropAt.x();
            copy->top = dropAt.y();
            PlotClipboard::copyAttributes(src, *copy);
            // A copy dropped keeps the note's font too, as a pasted one does not.
            if (src.note)
                copy->fontname = src.fontname;
            copy->nom = ItemLabels::take(plot, baseLabel(src.nom, src.note));
            EditHistory::current().recordAdd(copy);
            copy->selected = true;
        } else {
            if (dropAt == src.box().topLeft())
                continue; // dropped where it was: nothing moves
            const QRect was_at = src.box();
            EditHistory::current().recordMove(dragged[k]);
            src.left = dropAt.x();
            src.top = dropAt.y();
            if (!plot.floor.isNull() && src.stair)
                FloorPlacing::recordStairDistance(plot, *dragged[k], Canvas1->size(), G.band_height, ProgramHooks::stairsFollowStage());
            Canvas1->update(was_at);
        }
    }
    EditHistory::current().endEdit();
    letgo = false;
    Canvas1->update();
}
