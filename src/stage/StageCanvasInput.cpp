// The stage canvas's input: the pointer (placing the armed item, selecting, item drags and
// grip resizes, the rubber band, the ghost of the armed picture, double-clicks and the right
// click), the keys (Return or Space places what is armed, "]" and "[" walk the selection, the
// arrows nudge and Backspace and Delete remove the selected items) and the drop of dragged items.
#include "stage/StageCanvasInput.h"

#include "app/Document.h"
#include "app/LoadInHooks.h"
#include "app/PlacingHooks.h"
#include "document/PlotPixels.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar.h"
#include "platform/Dialogs.h"
#include "plot/ItemEdits.h"
#include "plot/ItemLabels.h"
#include "plot/LockRules.h"
#include "plot/Pen.h"
#include "plot/PlotClipboard.h"
#include "stage/CurtainHandles.h"
#include "stage/DrawingCanvas.h"
#include "stage/ItemDrag.h"
#include "stage/ItemResize.h"
#include "stage/KeyboardPlacing.h"
#include "stage/ProgramHooks.h"
#include "stage/RubberBand.h"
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
#include <initializer_list>
#include <utility>

namespace {
bool shiftHeld(const CanvasControl *c) {
    return c->modifiers() & Qt::ShiftModifier;
}
// The copy modifier: Alt (the old Option key), and Ctrl as well.
bool cloneHeld(const CanvasControl *c) {
    return c->modifiers() & (Qt::AltModifier | Qt::ControlModifier);
}

bool startsWithCI(const QString &s, const char *prefix) {
    return s.startsWith(QLatin1String(prefix), Qt::CaseInsensitive);
}
bool equalsCI(const QString &s, const char *other) {
    return s.compare(QLatin1String(other), Qt::CaseInsensitive) == 0;
}
} // namespace

StageCanvasInput::StageCanvasInput(StageWindow &window, CurtainHandles &curtainHandles,
                                   DrawingCanvas &drawingCanvas)
    : w_(window), curtainHandles_(curtainHandles), drawingCanvas_(drawingCanvas) {}

StageCanvasInput::~StageCanvasInput() = default;

void StageCanvasInput::attach() {
    CanvasControl *canvas = w_.stageCanvas;
    keyboardPlacing_ = std::make_unique<KeyboardPlacing>(w_.plot, canvas, *this);
    canvas->KeyDown = [this](QKeyEvent *e) { return keyDown(e); };
    canvas->MouseUp = [this](int x, int y) { release(x, y); };
    canvas->MouseMove = [this](int x, int y) { move(x, y); };
    canvas->DoubleClick = [this](int x, int y) { doubleClick(x, y); };
    canvas->MouseDown = [this](int x, int y) { return press(x, y); };
    canvas->MouseDrag = [this](int x, int y) { drag(x, y); };
    canvas->MouseExit = [this] { exit(); };
}

void StageCanvasInput::open() {
    w_.stageCanvas->setAcceptDrops(true);
    w_.stageCanvas->AcceptDrop = [this](const QMimeData *mime, QObject *source) {
        return acceptsDrop(mime, source);
    };
    w_.stageCanvas->DropObject = [this](const QMimeData *mime, QObject *source, Qt::KeyboardModifiers mods,
                                        int x, int y) { drop(mime, source, mods, x, y); };
    w_.stageCanvas->ContextMenu = [this](const QPoint &global) {
        const QPoint local = w_.stageCanvas->mapFromGlobal(global);
        contextClick(local.x(), local.y(), global);
    };
}

void StageCanvasInput::describeSelection() const {
    if (keyboardPlacing_)
        keyboardPlacing_->describeSelection();
}

QImage StageCanvasInput::dragBase(int width, int height) {
    if (base_.isNull() || base_.width() != width || base_.height() != height)
        base_ = renderCanvas().copy(0, 0, width, height);
    return base_;
}

void StageCanvasInput::dropOverlays() {
    base_ = QImage();
    bandRect_ = QRect();
    bandOver_ = QImage();
}

// ---- Press ----

bool StageCanvasInput::press(int x, int y) {
    gesture_ = Gesture::None;
    dropOverlays();
    if (w_.document.pending.placing) {
        placeItem(x, y);
        return true;
    }
    if (w_.rotation.open)
        return false;

    const bool shift = shiftHeld(w_.stageCanvas);
    w_.stageCanvas->setFocus();
    auto &items = w_.plot.items;
    if (shift) {
        for (int n = int(items.size()) - 1; n >= 0; --n) {
            if (items[std::size_t(n)]->within(x, y, w_.stageCanvas->size())) {
                items[std::size_t(n)]->selected = !items[std::size_t(n)]->selected;
                break;
            }
        }
        bandAnchor_ = QPoint(x - 1, y - 1);
    }
    bool onItem = false;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        StageItem &it = *items[std::size_t(n)];
        if (it.intheblue(x, y)) {
            gesture_ = Gesture::GripResize;
            item_ = n;
            itemAt_ = QPoint(it.left, it.top);
            frameFits_ = false;
            return true;
        }
        if (it.within(x, y, w_.stageCanvas->size())) {
            onItem = true;
            curtainHandles_.leave();
            if (resizeMode_)
                continue;
            // The drag starts once the pointer moves: a click or a double-click moves nothing.
            gesture_ = Gesture::ItemPress;
            pressAt_ = QPoint(x, y);
            item_ = n;
            if (cloneHeld(w_.stageCanvas)) {
                it.clone = true;
                it.selected = false;
            }
            // The drop marks the plot changed once something has moved or been copied.
            return true;
        }
        if (it.toresize) {
            it.toresize = false;
            w_.stageCanvas->update(it.box());
            resizeMode_ = false;
        }
    }
    // A plain press on no item is a press on the empty stage, which the release answers by
    // clearing the selection: whatever the floor shows there (a stage picture, the grid's
    // lines, the curtain, a drawn shape), not only where it is bare white.
    if (!shift && !onItem && QRect(QPoint(0, 0), w_.stageCanvas->size()).contains(x, y))
        gesture_ = Gesture::StagePress;
    // A press that only selects or hits the floor changes nothing that is saved.
    return true;
}

// The placing click: the pending picture becomes a new item centred on the press.
InstrumentPtr StageCanvasInput::placeItem(int x, int y) {
    const StageAccessible::Placing placing;
    if (w_.document.pending.pick_pic.isNull()) {
        // Nothing is pending after all: placing ends and nothing is placed.
        w_.document.pending.placing = false;
        w_.document.pending.pick_pic = Picture();
        return nullptr;
    }
    // Every placed picture enters the plot here, from whichever menu it was armed: one beyond
    // the plot's pixel budget would make a plot that, once saved, could not be opened again.
    if (!Doc::plotPixels(w_.plot).admit(w_.document.pending.pick_pic)) {
        const QString what =
            w_.document.pending.pick_name.isEmpty()
                ? QStringLiteral("The picture")
                : QStringLiteral("The picture \u201C%1\u201D").arg(w_.document.pending.pick_name);
        w_.document.pending.clear();
        Dialogs::message(&w_, Doc::overBudgetMessage(what));
        return nullptr;
    }
    // What is armed decides the kind of item; it stays armed while "Leave on Dock" is ticked.
    const Armed kind = w_.document.pending.armed;
    auto item = std::make_shared<StageItem>();
    const bool underAll = kind == Armed::Riser && !(w_.document.pending.pick_name.size() >= 6 &&
                                                    w_.document.pending.pick_name.at(5) == QLatin1Char('+'));
    if (underAll)
        w_.plot.items.insert(w_.plot.items.begin(), item);
    else
        w_.plot.items.push_back(item);

    // The armed picture's pixels, shared until either is edited: a catalogue picture keeps the
    // PNG bytes it was read from, so the first save does not encode it again.
    item->p = w_.document.pending.pick_pic;
    item->p.setTransparent(0);
    item->width = item->p.width();
    item->height = item->p.height();

    if (kind == Armed::Text) {
        item->note = true;
        const PlacingHooks::Text &h = PlacingHooks::text();
        const PlacingHooks::TextNote t = h.textNote ? h.textNote() : PlacingHooks::TextNote{};
        item->label = t.text.left(12) + QStringLiteral("...");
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
            w_.document.pending.clear();
        }
    }

    item->left = toInt32(x - item->width / 2.0);
    item->top = toInt32(y - item->height / 2.0);
    if (kind == Armed::Text) {
        // A block of text is read, not just seen: it lands whole on the stage, moved in from
        // an edge it would run past (from the left and top one when it is larger than the stage).
        item->left = std::max(0, std::min(item->left, w_.stageCanvas->width() - item->width));
        item->top = std::max(0, std::min(item->top, w_.stageCanvas->height() - item->height));
    }

    const QString &name = w_.document.pending.pick_name;
    if (!name.isEmpty()) {
        if (w_.prefs.scaleToStage)
            item->scaled = true;
        if (kind == Armed::Monitor && !w_.inserting.monitorMix.isEmpty()) {
            item->label = name + PlacingHooks::annex() + w_.inserting.monitorMix;
            item->ineligible = true;
        } else if (kind == Armed::Import) {
            item->label = name;
            item->imported = true;
            const int growW = item->left + item->width - w_.stageCanvas->width();
            const int growH = item->top + item->height - w_.stageCanvas->height();
            if (growW > 0 || growH > 0)
                w_.setStageSize(w_.stageCanvas->width() + std::max(0, growW),
                                w_.stageCanvas->height() + std::max(0, growH));
        } else if (kind == Armed::Group) {
            item->label = ItemLabels::take(w_.plot, name);
            item->isagroup = true;
        } else if (equalsCI(name, "TrussH")) {
            item->label = QStringLiteral("TrussH");
            item->sideToSideTruss = true;
        } else if (equalsCI(name, "TrussFB")) {
            item->label = QStringLiteral("TrussFB");
        } else if (kind == Armed::Riser) {
            item->label = name + PlacingHooks::annex();
            item->riser = true;
            w_.plot.riserPictures.push_back(item->p);
            w_.plot.riserNames.append(item->label);
        } else if (startsWithCI(name, "stair") || startsWithCI(name, "steps")) {
            item->label = name + PlacingHooks::annex();
            item->stair = true;
            LockRules::recordStairDistance(w_.plot, *item, w_.stageCanvas->size(), w_.plot.bandHeight(),
                                           ProgramHooks::stairsFollowStage());
        } else {
            item->label = name + PlacingHooks::annex();
        }
    }
    w_.inserting.monitorMix.clear();
    if (!LoadInHooks::leaveOn())
        LoadInHooks::reset();
    item->selected = false;
    item->label = ItemLabels::take(w_.plot, item->label);
    w_.document.history.recordAdd(item);
    return item;
}

void StageCanvasInput::endPlacing() {
    if (w_.document.pending.placing && !LoadInHooks::leaveOn()) {
        w_.document.pending.placing = false;
        w_.document.pending.pick_pic = Picture();
    }
}

// A right click: over a selected item the Edit menu pops up (once); any item under the
// pointer ends curtain adjust mode.
void StageCanvasInput::contextClick(int x, int y, const QPoint &global) {
    if (w_.document.pending.placing || w_.rotation.open)
        return;
    bool popped = false;
    auto &items = w_.plot.items;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        const InstrumentPtr it = items[std::size_t(n)];
        if (!it->within(x, y, w_.stageCanvas->size()))
            continue;
        curtainHandles_.leave();
        if (it->selected && !popped) {
            popped = true;
            CommandDispatch::enableMenuItems();
            if (MenuItem *edit = MenuBar::instance().byName(QStringLiteral("EditMenu")); edit && edit->menu())
                edit->menu()->exec(global);
        }
    }
    // The command chosen from the menu marks the plot changed when it changes it.
}

// ---- Drag ----

void StageCanvasInput::drag(int x, int y) {
    if (gesture_ == Gesture::ItemPress) {
        if ((QPoint(x, y) - pressAt_).manhattanLength() >= QApplication::startDragDistance())
            startItemDrag();
        return;
    }
    const int W = w_.stageCanvas->width();
    const int overlayH = std::max(1, w_.stageCanvas->height() - w_.plot.bandHeight());
    if (shiftHeld(w_.stageCanvas))
        stretchBand(x, y, W, overlayH);
    // A drag over the stage selects, resizes or places: the curtain's handles stay where the
    // plot has them (moving the right end's here would change the plot by a selection).
    if (gesture_ == Gesture::GripResize && item_ >= 0 && item_ < int(w_.plot.items.size()))
        sizeFrame(x, y, W, overlayH);
    if (w_.document.pending.placing && !w_.document.pending.pick_pic.isNull())
        ghostAt_ = QPoint(x, y);
    w_.stageCanvas->update();
}

// The band alone on white, which the stage shows through: the canvas lays the items over it,
// and draws only its edges anew while it moves (paintRubberBand).
void StageCanvasInput::stretchBand(int x, int y, int width, int height) {
    bandSize_ = QSize(std::abs(x - bandAnchor_.x()), std::abs(y - bandAnchor_.y()));
    Picture overlay(width, height);
    bandRect_ = QRect(QPoint(std::min(bandAnchor_.x(), x), std::min(bandAnchor_.y(), y)), bandSize_);
    {
        QPainter g(&overlay.edit());
        Pen::prepare(g);
        Pen::setForeColor(g, QColor(150, 150, 150));
        DrawRect(g, bandRect_.x(), bandRect_.y(), bandRect_.width(), bandRect_.height());
        drawingCanvas_.layer().drawOn(g, 0, 0);
    }
    band_ = overlay;
}

// The frame keeps the item's proportions, its width following the pointer; it shows only
// right of and below the item's corner.
void StageCanvasInput::sizeFrame(int x, int y, int width, int height) {
    frame_ = Picture(width, height);
    const StageItem &item = *w_.plot.items[std::size_t(item_)];
    const int left = itemAt_.x();
    const int top = itemAt_.y();
    frameSize_ = QSize(x - left, item.width > 0 ? toInt32(double(x - left) * item.height / item.width) : 0);
    frameFits_ = left < x && top < y;
    if (!frameFits_)
        return;
    frame_ = Picture(dragBase(width, height), 0);
    QPainter g(&frame_.edit());
    Pen::prepare(g);
    const bool blue = w_.prefs.selectColor == QColor(0, 0, 255) && !w_.plot.gridShown;
    Pen::setForeColor(g, blue ? QColor(0, 0, 255) : QColor(Qt::black));
    DrawRect(g, left, top, frameSize_.width(), frameSize_.height());
    Pen::setForeColor(g, QColor(0, 0, 255));
    FillRect(g, left + frameSize_.width() - 10, top + frameSize_.height() - 10, 10, 10);
    Pen::setForeColor(g, Qt::black);
}

// ---- Release ----

void StageCanvasInput::release(int x, int y) {
    dropOverlays();
    const Gesture ended = std::exchange(gesture_, Gesture::None);
    if (ended == Gesture::ItemPress) {
        // The press on an item never became a drag: an Option-press marks no copy.
        if (item_ >= 0 && item_ < int(w_.plot.items.size()))
            w_.plot.items[std::size_t(item_)]->clone = false;
    }
    endPlacing();
    frame_ = Picture();
    band_ = Picture();

    auto &items = w_.plot.items;
    const bool onStage = ended == Gesture::StagePress;
    if (!shiftHeld(w_.stageCanvas)) {
        // A press on the curtain itself is part of adjusting it: only the stage around it ends
        // adjust mode.
        const QRect curtain(w_.plot.rightWingX, w_.plot.curtainTop, w_.plot.curtain.width(),
                            w_.plot.curtain.height());
        if (onStage && curtainHandles_.adjusting() && !curtain.contains(x, y))
            curtainHandles_.leave();
        for (std::size_t n = 0; n < items.size(); ++n) {
            StageItem &it = *items[n];
            if (onStage && !allSelected_ && it.selected) {
                it.selected = false;
                w_.stageCanvas->update(it.box());
            }
        }
        allSelected_ = false;
    } else {
        w_.stageCanvas->update(
            QRect(QPoint(std::min(bandAnchor_.x(), x), std::min(bandAnchor_.y(), y)), bandSize_));
        for (std::size_t n = 0; n < items.size(); ++n) {
            StageItem &it = *items[n];
            if (it.within(x, y, w_.stageCanvas->size()) || !it.seen)
                continue;
            if (RubberBand::catches(bandAnchor_.x(), bandAnchor_.y(), x, y, it.left, it.top,
                                    it.left + it.width, it.top + it.height))
                it.selected = true;
        }
    }
    resizeMode_ = false;
    if (ended == Gesture::GripResize && frameFits_) {
        frameFits_ = false;
        // A zero or negative size would leave an item that can never be seen or grabbed.
        if (frameSize_.width() >= 1 && frameSize_.height() >= 1 && item_ >= 0 && item_ < int(items.size()) &&
            ItemResize::fits(w_.plot, *items[std::size_t(item_)], frameSize_, &w_)) {
            const InstrumentPtr item = items[std::size_t(item_)];
            const EditHistory::States before = w_.document.history.statesOf({item});
            ItemEdits::resizeTo(*item, frameSize_, ItemResize::sources());
            // The drag is one step for Undo.
            w_.document.history.recordChanges(before);
        }
    }
    describeSelection();
    w_.stageCanvas->update();
}

void StageCanvasInput::move(int x, int y) {
    if (w_.document.pending.placing && !w_.document.pending.pick_pic.isNull()) {
        ghostAt_ = QPoint(x, y);
        w_.stageCanvas->update();
    }
}

void StageCanvasInput::exit() {
    ghostAt_ = QPoint();
    w_.stageCanvas->update();
}

void StageCanvasInput::doubleClick(int x, int y) {
    if (w_.rotation.open)
        return;
    w_.stageCanvas->setFocus();
    const bool shift = shiftHeld(w_.stageCanvas);
    auto &items = w_.plot.items;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        StageItem &it = *items[std::size_t(n)];
        if (!shift)
            it.selected = false;
        if (it.within(x, y, w_.stageCanvas->size())) {
            if (gesture_ == Gesture::StagePress)
                gesture_ = Gesture::None;
            it.selected = !it.selected;
            if (it.selected)
                CommandDispatch::requestEnable();
        }
    }
    describeSelection();
}

void StageCanvasInput::startItemDrag() {
    gesture_ = Gesture::None;
    auto &items = w_.plot.items;
    if (item_ < 0 || item_ >= int(items.size()))
        return;
    const InstrumentPtr pressed = items[std::size_t(item_)];

    // The pressed item first, then every other selected item in list order.
    ItemDrag::Payload payload;
    payload.press = pressAt_;
    payload.entries.push_back({item_, pressed->box()});
    for (std::size_t i = 0; i < items.size(); ++i)
        if (int(i) != item_ && items[i]->selected)
            payload.entries.push_back({int(i), items[i]->box()});

    // One drag picture of every dragged item in its place.
    QRect bounds;
    for (const ItemDrag::Entry &e : payload.entries)
        bounds = bounds.united(e.rect);
    auto *drag = new QDrag(w_.stageCanvas);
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
    return mime && source == w_.stageCanvas && mime->hasFormat(QString::fromLatin1(ItemDrag::kMimeType));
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
    w_.document.history.beginEdit();
    for (std::size_t k = 0; k < dragged.size(); ++k) {
        StageItem &src = *dragged[k];
        const QPoint dropAt = payload->entries[k].rect.topLeft() + shift;
        if (src.p.isNull())
            continue;
        if (src.clone) {
            src.clone = false;
            auto copy = std::make_shared<StageItem>();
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
            copy->label = ItemLabels::take(w_.plot, baseLabel(src.label, src.note));
            w_.document.history.recordAdd(copy);
            copy->selected = true;
        } else {
            if (dropAt == src.box().topLeft())
                continue; // dropped where it was: nothing moves
            const QRect was_at = src.box();
            w_.document.history.recordMove(dragged[k]);
            src.left = dropAt.x();
            src.top = dropAt.y();
            if (!w_.plot.floor.isNull() && src.stair)
                LockRules::recordStairDistance(w_.plot, *dragged[k], w_.stageCanvas->size(),
                                               w_.plot.bandHeight(), ProgramHooks::stairsFollowStage());
            w_.stageCanvas->update(was_at);
        }
    }
    w_.document.history.endEdit();
    gesture_ = Gesture::None;
    w_.stageCanvas->update();
}

bool StageCanvasInput::keyDown(QKeyEvent *key) {
    if (!key)
        return false;
    const int k = key->key();
    const bool enter = k == Qt::Key_Return || k == Qt::Key_Enter;
    if (enter && curtainHandles_.adjusting()) {
        curtainHandles_.leave();
    } else if ((enter || k == Qt::Key_Space) && w_.document.pending.placing) {
        // Held down, the key would scatter copies while "Leave on Dock" keeps placing on.
        if (!key->isAutoRepeat())
            keyboardPlacing_->place();
        return true;
    }
    // Shift and "]" arrives as "}" where Shift makes a brace of the bracket key.
    const bool shift = key->modifiers() & Qt::ShiftModifier;
    const bool next = k == Qt::Key_BracketRight || (shift && k == Qt::Key_BraceRight);
    const bool previous = k == Qt::Key_BracketLeft || (shift && k == Qt::Key_BraceLeft);
    if (next || previous) {
        keyboardPlacing_->selectNeighbour(next ? 1 : -1, shift);
        return true;
    }
    const bool remove = k == Qt::Key_Backspace || k == Qt::Key_Delete;
    const bool arrow = k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Down || k == Qt::Key_Up;
    if (!remove && !arrow)
        return false;
    const int step = (key->modifiers() & Qt::ShiftModifier) ? 5 : 1;
    auto &items = w_.plot.items;
    // One key press is one step for Undo, however many items it moves or removes.
    w_.document.history.beginEdit();
    if (remove) {
        for (const auto &[item, index] : ItemEdits::removeSelected(w_.plot)) {
            w_.document.history.recordRemove(item, index);
            w_.stageCanvas->update(item->box());
            itemsTouched_ = true;
        }
    }
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        const InstrumentPtr item = items[std::size_t(n)];
        if (!item->selected)
            continue;
        if (arrow) {
            const int l = item->left;
            const int t = item->top;
            w_.document.history.recordMove(item);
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
            w_.stageCanvas->update(dirty);
        }
    }
    w_.document.history.endEdit();
    // A nudge that moved the item in focus to another foot is read, as is a delete.
    describeSelection();
    return false;
}

// ---- Paint ----

void StageCanvasInput::paintOverDrawing(QPainter &g) {
    for (Picture *overlay : {&frame_, &band_}) {
        if (overlay->isNull())
            continue;
        overlay->setTransparent(1);
        overlay->drawOn(g, 0, 0);
    }
}

void StageCanvasInput::paintGhost(QPainter &g) const {
    const Picture &ghost = w_.document.pending.pick_pic;
    if (w_.document.pending.placing && !ghost.isNull() && ghostAt_.x() > 0 && ghostAt_.y() > 0)
        ghost.drawOn(g, toInt32(ghostAt_.x() - ghost.width() / 2.0),
                     toInt32(ghostAt_.y() - ghost.height() / 2.0));
}

// The rubber band moves over a stage that stands still. Once a drag, the stage is composed
// whole, and apart from it what the canvas lays over the band (the items, the list band, the
// frame) on a see-through ground; then each move draws that stage, and along the band's edges
// the band and over it what lies over it. The same pixels as composing every layer, for a few
// strips' work a move instead of every item's. False when no rubber band is being dragged, or
// something else moves with it (a frame being resized, a pending item, a rotation preview).
bool StageCanvasInput::paintRubberBand(QPainter &g) {
    if (band_.isNull() || bandRect_.isNull() || !drawingCanvas_.layer().isNull() || !frame_.isNull() ||
        w_.rotation.previewing || (w_.document.pending.placing && !w_.document.pending.pick_pic.isNull()))
        return false;
    // At the screen's own resolution, so that nothing looks coarser while the band moves.
    const qreal ratio = g.device() ? g.device()->devicePixelRatioF() : 1.0;
    const QSize size = (QSizeF(w_.stageCanvas->size()) * ratio).toSize();
    if (bandOver_.size() != size || base_.size() != size) {
        const PlotScene shown = w_.scene();
        const auto compose = [&](QImage &into, std::initializer_list<PlotLayer> layers) {
            into.setDevicePixelRatio(ratio);
            QPainter p(&into);
            p.setRenderHints(g.renderHints());
            Pen::prepare(p);
            ScreenPlot screen(p, layers);
            w_.composer.compose(w_.plot, shown, screen);
        };
        bandOver_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        bandOver_.fill(Qt::transparent);
        compose(bandOver_, {PlotLayer::Items, PlotLayer::ListBand, PlotLayer::ItemsOverBand,
                            PlotLayer::Labels, PlotLayer::Frame});
        base_ = QImage(size, QImage::Format_RGB32);
        base_.fill(Qt::white);
        compose(base_, {PlotLayer::Floor, PlotLayer::Grid, PlotLayer::Curtain, PlotLayer::LegsAndWings,
                        PlotLayer::Drawing});
        QPainter(&base_).drawImage(0, 0, bandOver_);
    }
    g.drawImage(0, 0, base_);
    const QImage &overlay = band_.image();
    const QRect &b = bandRect_;
    QRegion edges;
    for (const QRect &edge : {QRect(b.x(), b.y(), b.width(), 1), QRect(b.x(), b.bottom(), b.width(), 1),
                              QRect(b.x(), b.y(), 1, b.height()), QRect(b.right(), b.y(), 1, b.height())})
        edges += edge & overlay.rect();
    for (const QRect &strip : edges) {
        g.drawImage(strip.topLeft(), overlay, strip);
        g.drawImage(
            QRectF(strip), bandOver_,
            QRectF(strip.x() * ratio, strip.y() * ratio, strip.width() * ratio, strip.height() * ratio));
    }
    return true;
}

// The overlays are left out: a rubber band or grip frame captured into the next overlay
// would stay on screen as a trail of every earlier one. The focus frame is left out too: it
// is no part of the plot.
QImage StageCanvasInput::renderCanvas() {
    CanvasControl *canvas = w_.stageCanvas;
    QImage img(canvas->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    const Picture keptBand = std::exchange(band_, Picture());
    const Picture keptFrame = std::exchange(frame_, Picture());
    const bool keptFocus = std::exchange(canvas->DottedFocus, false);
    {
        QPainter p(&img);
        canvas->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    band_ = keptBand;
    frame_ = keptFrame;
    canvas->DottedFocus = keptFocus;
    return img;
}
