// The stage canvas's input: the pointer (placing the armed item, selecting, item drags and
// grip resizes, the rubber band, the ghost of the armed picture, double-clicks and the right
// click), the keys (Return or Space places what is armed, "]" and "[" walk the selection, the
// arrows nudge and Backspace and Delete remove the selected items) and the drop of dragged items.
#include "stage/StageCanvasInput.h"

#include "app/Globals.h"
#include "plot/LoadInHooks.h"
#include "plot/PlacingHooks.h"
#include "document/PlotPixels.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar1.h"
#include "platform/Dialogs.h"
#include "plot/ItemEdits.h"
#include "plot/ItemLabels.h"
#include "plot/LockRules.h"
#include "plot/Pen.h"
#include "plot/PlotClipboard.h"
#include "stage/ItemDrag.h"
#include "stage/ItemResize.h"
#include "stage/ProgramHooks.h"
#include "stage/RubberBand.h"
#include "stage/CurtainHandles.h"
#include "stage/KeyboardPlacing.h"
#include "stage/StageAccessible.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QDrag>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>

namespace {
bool shiftHeld(const CanvasControl *c) { return c->modifiers() & Qt::ShiftModifier; }
// The copy modifier: Alt (the old Option key), and Ctrl as well.
bool cloneHeld(const CanvasControl *c) { return c->modifiers() & (Qt::AltModifier | Qt::ControlModifier); }

bool startsWithCI(const QString &s, const char *prefix) {
    return s.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}
bool equalsCI(const QString &s, const char *other) {
    return s.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}
} // namespace

StageCanvasInput::StageCanvasInput(StageWindow &window) : w_(window) {}

void StageCanvasInput::attach() {
    CanvasControl *canvas = w_.Canvas1;
    canvas->KeyDown = [this](QKeyEvent *e) { return keyDown(e); };
    canvas->MouseUp = [this](int x, int y) { release(x, y); };
    canvas->MouseMove = [this](int x, int y) { move(x, y); };
    canvas->DoubleClick = [this](int x, int y) { doubleClick(x, y); };
    canvas->MouseDown = [this](int x, int y) { return press(x, y); };
    canvas->MouseDrag = [this](int x, int y) { drag(x, y); };
    canvas->MouseExit = [this] { exit(); };
}

void StageCanvasInput::open() {
    w_.Canvas1->setAcceptDrops(true);
    w_.Canvas1->AcceptDrop = [this](const QMimeData *mime, QObject *source) { return acceptsDrop(mime, source); };
    w_.Canvas1->DropObject = [this](const QMimeData *mime, QObject *source, Qt::KeyboardModifiers mods, int x, int y) {
        drop(mime, source, mods, x, y);
    };
    w_.Canvas1->ContextMenu = [this](const QPoint &global) {
        const QPoint local = w_.Canvas1->mapFromGlobal(global);
        contextClick(local.x(), local.y(), global);
    };
}

QImage StageCanvasInput::dragBase(int width, int height) {
    if (w_.drag_base.isNull() || w_.drag_base.width() != width || w_.drag_base.height() != height)
        w_.drag_base = w_.renderCanvas().copy(0, 0, width, height);
    return w_.drag_base;
}

// ---- Press ----

bool StageCanvasInput::press(int x, int y) {
    w_.drag_pending = false;
    w_.drag_base = QImage();
    w_.band_rect = QRect();
    w_.band_over = QImage();
    if (G.placing) {
        placeItem(x, y);
        return true;
    }
    if (w_.rotation.open)
        return false;

    const bool shift = shiftHeld(w_.Canvas1);
    w_.Canvas1->setFocus();
    auto &items = w_.plot.items;
    if (shift) {
        for (int n = int(items.size()) - 1; n >= 0; --n) {
            if (items[std::size_t(n)]->within(x, y)) {
                items[std::size_t(n)]->selected = !items[std::size_t(n)]->selected;
                break;
            }
        }
        w_.band_anchor = QPoint(x - 1, y - 1);
    }
    bool onItem = false;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        instrument &it = *items[std::size_t(n)];
        if (it.intheblue(x, y)) {
            w_.instsize = true;
            w_.pixindex = n;
            w_.ileft = it.left;
            w_.itop = it.top;
            return true;
        }
        if (it.within(x, y)) {
            onItem = true;
            w_.curtainHandles->leave();
            if (w_.scaling)
                continue;
            // The drag starts once the pointer moves: a click or a double-click moves nothing.
            w_.drag_pending = true;
            w_.drag_x = x;
            w_.drag_y = y;
            w_.drag_index = n;
            if (cloneHeld(w_.Canvas1)) {
                it.clone = true;
                it.selected = false;
            }
            // The drop marks the plot changed once something has moved or been copied.
            return true;
        }
        if (it.toresize) {
            it.toresize = false;
            w_.Canvas1->update(it.box());
            w_.scaling = false;
        }
    }
    // A plain press on no item is a press on the empty stage, which the release answers by
    // clearing the selection: whatever the floor shows there (a stage picture, the grid's
    // lines, the curtain, a drawn shape), not only where it is bare white.
    if (!shift && !onItem && QRect(QPoint(0, 0), w_.Canvas1->size()).contains(x, y))
        w_.letgo = true;
    // A press that only selects or hits the floor changes nothing that is saved.
    return true;
}

// The placing click: the pending picture becomes a new item centred on the press.
InstrumentPtr StageCanvasInput::placeItem(int x, int y) {
    const StageAccessible::Placing placing;
    if (G.pick_pic.isNull()) {
        // Nothing is pending after all: placing ends and nothing is placed.
        G.placing = false;
        G.pick_pic = Picture();
        return nullptr;
    }
    // Every placed picture enters the plot here, from whichever menu it was armed: one beyond
    // the plot's pixel budget would make a plot that, once saved, could not be opened again.
    if (!Doc::plotPixels(w_.plot).admit(G.pick_pic)) {
        const QString what = G.pick_name.isEmpty() ? QStringLiteral("The picture")
                                                   : QStringLiteral("The picture \u201C%1\u201D").arg(G.pick_name);
        G.clear();
        Dialogs::message(&w_, Doc::overBudgetMessage(what));
        return nullptr;
    }
    // What is armed decides the kind of item; it stays armed while "Leave on Dock" is ticked.
    const Armed kind = G.armed;
    auto item = std::make_shared<instrument>();
    const bool underAll = kind == Armed::Riser && !(G.pick_name.size() >= 6 && G.pick_name.at(5) == QLatin1Char('+'));
    if (underAll)
        w_.plot.items.insert(w_.plot.items.begin(), item);
    else
        w_.plot.items.push_back(item);

    // The armed picture's pixels, shared until either is edited: a catalogue picture keeps the
    // PNG bytes it was read from, so the first save does not encode it again.
    item->p = G.pick_pic;
    item->p.setTransparent(0);
    item->width = item->p.width();
    item->height = item->p.height();

    if (kind == Armed::Text) {
        item->note = true;
        const PlacingHooks::Hooks &h = PlacingHooks::hooks();
        const PlacingHooks::TextNote t = h.textNote ? h.textNote() : PlacingHooks::TextNote{};
        item->nom = t.text.left(12) + QStringLiteral("...");
        item->message = t.text;
        item->notebold = t.bold;
        item->notesize = toInt32(t.size);
        item->notecolor = t.color;
        item->fontname = t.font;
        item->lined = t.alignment;
        const bool keepStyle = h.checkStyle && h.checkStyle();
        const bool keepText = h.checkText && h.checkText();
        if (!keepStyle && !keepText && h.resetAll)
            h.resetAll();
        if (!keepText) {
            if (h.textPlaced)
                h.textPlaced();
            G.clear();
        }
    }

    item->left = toInt32(x - item->width / 2.0);
    item->top = toInt32(y - item->height / 2.0);
    if (kind == Armed::Text) {
        // A block of text is read, not just seen: it lands whole on the stage, moved in from
        // an edge it would run past (from the left and top one when it is larger than the stage).
        item->left = std::max(0, std::min(item->left, w_.Canvas1->width() - item->width));
        item->top = std::max(0, std::min(item->top, w_.Canvas1->height() - item->height));
    }

    const QString &name = G.pick_name;
    if (!name.isEmpty()) {
        if (G.scale_to_stage)
            item->scaled = true;
        if (kind == Armed::Monitor && !w_.inserting.monitorMix.isEmpty()) {
            item->nom = name + PlacingHooks::annex() + w_.inserting.monitorMix;
            item->ineligible = true;
        } else if (kind == Armed::Import) {
            item->nom = name;
            item->imported = true;
            const int growW = item->left + item->width - w_.Canvas1->width();
            const int growH = item->top + item->height - w_.Canvas1->height();
            if (growW > 0 || growH > 0)
                w_.setStageSize(w_.Canvas1->width() + std::max(0, growW), w_.Canvas1->height() + std::max(0, growH));
        } else if (kind == Armed::Group) {
            item->nom = ItemLabels::take(w_.plot, name);
            item->isagroup = true;
            if (PlacingHooks::hooks().storeView)
                PlacingHooks::hooks().storeView(item->nom, G.pick_pic);
        } else if (equalsCI(name, "TrussH")) {
            item->nom = QStringLiteral("TrussH");
            item->th = true;
        } else if (equalsCI(name, "TrussFB")) {
            item->nom = QStringLiteral("TrussFB");
        } else if (kind == Armed::Riser) {
            item->nom = name + PlacingHooks::annex();
            item->riser = true;
            w_.plot.riserPictures.push_back(item->p);
            w_.plot.riserNames.append(item->nom);
        } else if (startsWithCI(name, "stair") || startsWithCI(name, "steps")) {
            item->nom = name + PlacingHooks::annex();
            item->stair = true;
            LockRules::recordStairDistance(w_.plot, *item, w_.Canvas1->size(), w_.plot.bandHeight(), ProgramHooks::stairsFollowStage());
        } else {
            item->nom = name + PlacingHooks::annex();
        }
    }
    w_.inserting.monitorMix.clear();
    if (!LoadInHooks::leaveOn())
        LoadInHooks::reset();
    item->selected = false;
    item->nom = ItemLabels::take(w_.plot, item->nom);
    EditHistory::current().recordAdd(item);
    return item;
}

void StageCanvasInput::endPlacing() {
    if (G.placing && !LoadInHooks::leaveOn()) {
        G.placing = false;
        G.pick_pic = Picture();
    }
}

// A right click: over a selected item the Edit menu pops up (once); any item under the
// pointer ends curtain adjust mode.
void StageCanvasInput::contextClick(int x, int y, const QPoint &global) {
    if (G.placing || w_.rotation.open)
        return;
    bool popped = false;
    auto &items = w_.plot.items;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        const InstrumentPtr it = items[std::size_t(n)];
        if (!it->within(x, y))
            continue;
        w_.curtainHandles->leave();
        if (it->selected && !popped) {
            popped = true;
            CommandDispatch::enableMenuItems();
            if (MenuItem *edit = MenuBar1::instance().byName(QStringLiteral("EditMenu")); edit && edit->menu())
                edit->menu()->exec(global);
        }
    }
    // The command chosen from the menu marks the plot changed when it changes it.
}

// ---- Drag ----

void StageCanvasInput::drag(int x, int y) {
    if (w_.drag_pending) {
        if ((QPoint(x, y) - QPoint(w_.drag_x, w_.drag_y)).manhattanLength() >= QApplication::startDragDistance())
            startItemDrag();
        return;
    }
    const int W = w_.Canvas1->width();
    const int overlayH = std::max(1, w_.Canvas1->height() - w_.plot.bandHeight());
    if (shiftHeld(w_.Canvas1)) {
        w_.SelWidth = std::abs(x - w_.band_anchor.x());
        w_.SelHeight = std::abs(y - w_.band_anchor.y());
        // The band alone on white, which the stage shows through: the canvas lays the items
        // over it, and draws only its edges anew while it moves (drawRubberBand).
        Picture overlay(W, overlayH);
        w_.band_rect = QRect(std::min(w_.band_anchor.x(), x), std::min(w_.band_anchor.y(), y), w_.SelWidth, w_.SelHeight);
        {
            QPainter g(&overlay.edit());
            Pen::prepare(g);
            Pen::setForeColor(g, QColor(150, 150, 150));
            DrawRect(g, w_.band_rect.x(), w_.band_rect.y(), w_.band_rect.width(), w_.band_rect.height());
            w_.bff.drawOn(g, 0, 0);
        }
        w_.off = overlay;
    }
    // A drag over the stage selects, resizes or places: the curtain's handles stay where the
    // plot has them (moving the right end's here would change the plot by a selection).
    if (w_.instsize && w_.pixindex >= 0 && w_.pixindex < int(w_.plot.items.size())) {
        w_.do_on = true;
        w_.on = Picture(W, overlayH);
        const instrument &item = *w_.plot.items[std::size_t(w_.pixindex)];
        w_.wid = x - w_.ileft;
        w_.hig = item.width > 0 ? toInt32(double(x - w_.ileft) * item.height / item.width) : 0;
        if (w_.ileft < x && w_.itop < y) {
            w_.on = Picture(dragBase(W, overlayH), 0);
            QPainter g(&w_.on.edit());
            Pen::prepare(g);
            const bool blue = G.select_color == QColor(0, 0, 255) && !w_.plot.gridShown;
            Pen::setForeColor(g, blue ? QColor(0, 0, 255) : QColor(Qt::black));
            DrawRect(g, w_.ileft, w_.itop, w_.wid, w_.hig);
            Pen::setForeColor(g, QColor(0, 0, 255));
            FillRect(g, w_.ileft + w_.wid - 10, w_.itop + w_.hig - 10, 10, 10);
            Pen::setForeColor(g, Qt::black);
            w_.redraw = true;
        } else {
            w_.redraw = false;
        }
    }
    if (G.placing && !G.pick_pic.isNull()) {
        w_.gpx = x;
        w_.gpy = y;
    }
    w_.Canvas1->update();
}

// ---- Release ----

void StageCanvasInput::release(int x, int y) {
    w_.drag_base = QImage();
    w_.band_rect = QRect();
    w_.band_over = QImage();
    if (w_.drag_pending) {
        // The press on an item never became a drag: an Option-press marks no copy.
        w_.drag_pending = false;
        if (w_.drag_index >= 0 && w_.drag_index < int(w_.plot.items.size()))
            w_.plot.items[std::size_t(w_.drag_index)]->clone = false;
    }
    endPlacing();
    if (w_.do_on)
        w_.do_on = false;
    if (!w_.off.isNull())
        w_.off = Picture();

    auto &items = w_.plot.items;
    if (!shiftHeld(w_.Canvas1)) {
        // A press on the curtain itself is part of adjusting it: only the stage around it ends
        // adjust mode.
        const QRect curtain(w_.plot.rightWingX, w_.plot.curtainTop, w_.plot.curtain.width(), w_.plot.curtain.height());
        if (w_.letgo && w_.adjust && !curtain.contains(x, y))
            w_.curtainHandles->leave();
        for (std::size_t n = 0; n < items.size(); ++n) {
            instrument &it = *items[n];
            if (w_.letgo && !w_.sel_all && it.selected) {
                it.selected = false;
                w_.Canvas1->update(it.box());
            }
        }
        w_.letgo = false;
        w_.sel_all = false;
    } else {
        w_.Canvas1->update(
            QRect(std::min(w_.band_anchor.x(), x), std::min(w_.band_anchor.y(), y), w_.SelWidth, w_.SelHeight));
        for (std::size_t n = 0; n < items.size(); ++n) {
            instrument &it = *items[n];
            if (it.within(x, y) || !it.seen)
                continue;
            if (RubberBand::catches(w_.band_anchor.x(), w_.band_anchor.y(), x, y, it.left, it.top,
                                    it.left + it.width, it.top + it.height))
                it.selected = true;
        }
    }
    w_.scaling = false;
    if (w_.instsize && w_.redraw) {
        w_.redraw = false;
        w_.instsize = false;
        // A zero or negative size would leave an item that can never be seen or grabbed.
        if (w_.wid >= 1 && w_.hig >= 1 && w_.pixindex >= 0 && w_.pixindex < int(items.size()) &&
            ItemResize::fits(w_.plot, *items[std::size_t(w_.pixindex)], QSize(w_.wid, w_.hig), &w_)) {
            const InstrumentPtr item = items[std::size_t(w_.pixindex)];
            const EditHistory::States before = EditHistory::current().statesOf({item});
            ItemEdits::resizeTo(*item, QSize(w_.wid, w_.hig), ItemResize::sources());
            // The drag is one step for Undo.
            EditHistory::current().recordChanges(before);
        }
    }
    w_.keyboardPlacing->describeSelection();
    w_.Canvas1->update();
}

void StageCanvasInput::move(int x, int y) {
    if (G.placing && !G.pick_pic.isNull()) {
        w_.gpx = x;
        w_.gpy = y;
        w_.Canvas1->update();
    }
}

void StageCanvasInput::exit() {
    w_.gpx = 0;
    w_.gpy = 0;
    w_.Canvas1->update();
}

void StageCanvasInput::doubleClick(int x, int y) {
    if (w_.rotation.open)
        return;
    w_.Canvas1->setFocus();
    const bool shift = shiftHeld(w_.Canvas1);
    auto &items = w_.plot.items;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        instrument &it = *items[std::size_t(n)];
        if (!shift)
            it.selected = false;
        if (it.within(x, y)) {
            w_.letgo = false;
            it.selected = !it.selected;
            if (it.selected)
                CommandDispatch::requestEnable();
        }
    }
    w_.keyboardPlacing->describeSelection();
}

void StageCanvasInput::startItemDrag() {
    w_.drag_pending = false;
    auto &items = w_.plot.items;
    if (w_.drag_index < 0 || w_.drag_index >= int(items.size()))
        return;
    const InstrumentPtr pressed = items[std::size_t(w_.drag_index)];

    // The pressed item first, then every other selected item in list order.
    ItemDrag::Payload payload;
    payload.press = QPoint(w_.drag_x, w_.drag_y);
    payload.entries.push_back({w_.drag_index, pressed->box()});
    for (std::size_t i = 0; i < items.size(); ++i)
        if (int(i) != w_.drag_index && items[i]->selected)
            payload.entries.push_back({int(i), items[i]->box()});

    // One drag picture of every dragged item in its place.
    QRect bounds;
    for (const ItemDrag::Entry &e : payload.entries)
        bounds = bounds.united(e.rect);
    auto *drag = new QDrag(w_.Canvas1);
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

bool StageCanvasInput::acceptsDrop(const QMimeData *mime, QObject *source) {
    return mime && source == w_.Canvas1 && mime->hasFormat(QString::fromLatin1(ItemDrag::kMimeType));
}

void StageCanvasInput::drop(const QMimeData *mime, QObject *source, Qt::KeyboardModifiers, int x, int y) {
    if (!acceptsDrop(mime, source))
        return;
    auto &items = w_.plot.items;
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
            copy->nom = ItemLabels::take(w_.plot, baseLabel(src.nom, src.note));
            EditHistory::current().recordAdd(copy);
            copy->selected = true;
        } else {
            if (dropAt == src.box().topLeft())
                continue; // dropped where it was: nothing moves
            const QRect was_at = src.box();
            EditHistory::current().recordMove(dragged[k]);
            src.left = dropAt.x();
            src.top = dropAt.y();
            if (!w_.plot.floor.isNull() && src.stair)
                LockRules::recordStairDistance(w_.plot, *dragged[k], w_.Canvas1->size(), w_.plot.bandHeight(), ProgramHooks::stairsFollowStage());
            w_.Canvas1->update(was_at);
        }
    }
    EditHistory::current().endEdit();
    w_.letgo = false;
    w_.Canvas1->update();
}

bool StageCanvasInput::keyDown(QKeyEvent *key) {
    if (!key)
        return false;
    const int k = key->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (enter && w_.adjust) {
        w_.curtainHandles->leave();
    } else if ((enter || k == Qt::Key_Space) && G.placing) {
        // Held down, the key would scatter copies while "Leave on Dock" keeps placing on.
        if (!key->isAutoRepeat())
            w_.keyboardPlacing->place();
        return true;
    }
    // Shift and "]" arrives as "}" where Shift makes a brace of the bracket key.
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool next = k == Qt::Key_BracketRight || (shift && k == Qt::Key_BraceRight);
    const bool previous = k == Qt::Key_BracketLeft || (shift && k == Qt::Key_BraceLeft);
    if (next || previous) {
        w_.keyboardPlacing->selectNeighbour(next ? 1 : -1, shift);
        return true;
    }
    const bool remove = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    const bool arrow = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Down || k == Qt::Key_Up;
    if (!remove && !arrow)
        return false;
    const int step = (key->modifiers() & Qt::ShiftModifier) ? 5 : 1;
    auto &items = w_.plot.items;
    // One key press is one step for Undo, however many items it moves or removes.
    EditHistory::current().beginEdit();
    if (remove) {
        for (const auto &[item, index] : ItemEdits::removeSelected(w_.plot)) {
            EditHistory::current().recordRemove(item, index);
            w_.Canvas1->update(item->box());
            w_.noteItemsTouched();
        }
    }
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        const InstrumentPtr item = items[std::size_t(n)];
        if (!item->selected)
            continue;
        if (arrow) {
            const int l = item->left;
            const int t = item->top;
            EditHistory::current().recordMove(item);
            QRect dirty;
            switch (k) {
            case Qt::Key_Left:
                item->left = l - step;
                dirty = QRect(item->left, t, item->width + step, item->height);
                break;
            case Qt::Key_Right:
                item->left = l + step;
                dirty = QRect(l, t, item->width + step, item->height);
                break;
            case Qt::Key_Down:
                item->top = t + step;
                dirty = QRect(l, t, item->width, item->height + step);
                break;
            default:
                item->top = t - step;
                dirty = QRect(l, item->top, item->width, item->height + step);
                break;
            }
            item->selected = true;
            w_.Canvas1->update(dirty);
        }
    }
    EditHistory::current().endEdit();
    // A nudge that moved the item in focus to another foot is read, as is a delete.
    w_.keyboardPlacing->describeSelection();
    return false;
}

