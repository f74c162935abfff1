// The stage canvas's pointer: placing the pending item, selecting, starting item drags and
// grip resizes, the rubber band, the ghost of the pending picture and double-clicks.
#include "app/Globals.h"
#include "stage/ProgramHooks.h"
#include "library/FloorPlacing.h"
#include "plot/ItemLabels.h"
#include "app/LoadInHooks.h"
#include "app/PlacingHooks.h"
#include "document/PlotPixels.h"
#include "menus/CommandDispatch.h"
#include "menus/MenuBar1.h"
#include "platform/Dialogs.h"
#include "stage/ItemDrag.h"
#include "menus/MenuMarks.h"
#include "plot/Pen.h"
#include "stage/RubberBand.h"
#include "plot/Dressing.h"
#include "plot/LockRules.h"
#include "stage/ItemResize.h"
#include "stage/StageWindow.h"

#include <QApplication>
#include <QDrag>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <algorithm>
#include <cstdlib>
#include <utility>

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

void StageWindow::Canvas1_Open() {
    Canvas1->setAcceptDrops(true);
    Canvas1->AcceptDrop = [this](const QMimeData *mime, QObject *source) { return Canvas1_AcceptDrop(mime, source); };
    Canvas1->DropObject = [this](const QMimeData *mime, QObject *source, Qt::KeyboardModifiers mods, int x, int y) {
        Canvas1_DropObject(mime, source, mods, x, y);
    };
    Canvas1->ContextMenu = [this](const QPoint &global) {
        const QPoint local = Canvas1->mapFromGlobal(global);
        Canvas1_ContextClick(local.x(), local.y(), global);
    };
}

// The overlays are left out: a rubber band or grip frame captured into the next overlay
// would stay on screen as a trail of every earlier one. The focus frame is left out too: it
// is no part of the plot.
QImage StageWindow::renderCanvas() {
    QImage img(Canvas1->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    const Picture keptOff = std::exchange(off, Picture());
    const bool keptOn = std::exchange(do_on, false);
    const bool keptFocus = std::exchange(Canvas1->DottedFocus, false);
    {
        QPainter p(&img);
        Canvas1->render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    off = keptOff;
    do_on = keptOn;
    Canvas1->DottedFocus = keptFocus;
    return img;
}

QImage StageWindow::dragBase(int width, int height) {
    if (drag_base.isNull() || drag_base.width() != width || drag_base.height() != height)
        drag_base = renderCanvas().copy(0, 0, width, height);
    return drag_base;
}

// ---- Press ----

bool StageWindow::Canvas1_MouseDown(int x, int y) {
    drag_pending = false;
    drag_base = QImage();
    band_rect = QRect();
    band_over = QImage();
    if (G.placing) {
        placeItem(x, y);
        return true;
    }
    if (rotation.open)
        return false;

    const bool shift = shiftHeld(Canvas1);
    Canvas1->setFocus();
    auto &items = Plot::current().items;
    if (shift) {
        for (int n = int(items.size()) - 1; n >= 0; --n) {
            if (items[std::size_t(n)]->within(x, y)) {
                items[std::size_t(n)]->selected = !items[std::size_t(n)]->selected;
                break;
            }
        }
        band_anchor = QPoint(x - 1, y - 1);
    }
    bool onItem = false;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        instrument &it = *items[std::size_t(n)];
        if (it.intheblue(x, y)) {
            instsize = true;
            pixindex = n;
            ileft = it.left;
            itop = it.top;
            return true;
        }
        if (it.within(x, y)) {
            onItem = true;
            leaveAdjustMode();
            if (scaling)
                continue;
            // The drag starts once the pointer moves: a click or a double-click moves nothing.
            drag_pending = true;
            drag_x = x;
            drag_y = y;
            drag_index = n;
            if (cloneHeld(Canvas1)) {
                it.clone = true;
                it.selected = false;
            }
            // The drop marks the plot changed once something has moved or been copied.
            return true;
        }
        if (it.toresize) {
            it.toresize = false;
            Canvas1->update(it.box());
            scaling = false;
        }
    }
    // A plain press on no item is a press on the empty stage, which the release answers by
    // clearing the selection: whatever the floor shows there (a stage picture, the grid's
    // lines, the curtain, a drawn shape), not only where it is bare white.
    if (!shift && !onItem && QRect(QPoint(0, 0), Canvas1->size()).contains(x, y))
        letgo = true;
    // A press that only selects or hits the floor changes nothing that is saved.
    return true;
}

void StageWindow::leaveAdjustMode() {
    adjL->hide();
    adjR->hide();
    adjxy->hide();
    adjust = false;
    MenuMarks::setChecked("CurtainAdjust", false);
}

// The placing click: the pending picture becomes a new item centred on the press.
InstrumentPtr StageWindow::placeItem(int x, int y) {
    if (G.pick_pic.isNull()) {
        // Nothing is pending after all: placing ends and nothing is placed.
        G.placing = false;
        G.pick_pic = Picture();
        return nullptr;
    }
    // Every placed picture enters the plot here, from whichever menu it was armed: one beyond
    // the plot's pixel budget would make a plot that, once saved, could not be opened again.
    if (!Doc::plotPixels(plot).admit(G.pick_pic)) {
        const QString what = G.pick_name.isEmpty() ? QStringLiteral("The picture")
                                                   : QStringLiteral("The picture \u201C%1\u201D").arg(G.pick_name);
        G.clear();
        Dialogs::message(this, Doc::overBudgetMessage(what));
        return nullptr;
    }
    // What is armed decides the kind of item; it stays armed while "Leave on Dock" is ticked.
    const Armed kind = G.armed;
    auto item = std::make_shared<instrument>();
    const bool underAll = kind == Armed::Riser && !(G.pick_name.size() >= 6 && G.pick_name.at(5) == QLatin1Char('+'));
    if (underAll)
        Plot::current().items.insert(Plot::current().items.begin(), item);
    else
        Plot::current().items.push_back(item);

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
        item->left = std::max(0, std::min(item->left, Canvas1->width() - item->width));
        item->top = std::max(0, std::min(item->top, Canvas1->height() - item->height));
    }

    const QString &name = G.pick_name;
    if (!name.isEmpty()) {
        if (G.scale_to_stage)
            item->scaled = true;
        if (kind == Armed::Monitor && !inserting.monitorMix.isEmpty()) {
            item->nom = name + PlacingHooks::annex() + inserting.monitorMix;
            item->ineligible = true;
        } else if (kind == Armed::Import) {
            item->nom = name;
            item->imported = true;
            const int growW = item->left + item->width - Canvas1->width();
            const int growH = item->top + item->height - Canvas1->height();
            if (growW > 0 || growH > 0)
                setStageSize(Canvas1->width() + std::max(0, growW), Canvas1->height() + std::max(0, growH));
        } else if (kind == Armed::Group) {
            item->nom = ItemLabels::take(plot, name);
            item->isagroup = true;
            if (PlacingHooks::hooks().storeView)
                PlacingHooks::hooks().storeView(item->nom, G.pick_pic);
        } else if (equalsCI(name, "TrussH")) {
            item->nom = QStringLiteral("TrussH");
            item->th = true;
        } else if (equalsCI(name, "TrussFB")) {
            item->nom = QStringLiteral("TrussFB");
            item->fb = true;
        } else if (kind == Armed::Riser) {
            item->nom = name + PlacingHooks::annex();
            item->riser = true;
            plot.riserPictures.push_back(item->p);
            plot.riserNames.append(item->nom);
        } else if (startsWithCI(name, "stair") || startsWithCI(name, "steps")) {
            item->nom = name + PlacingHooks::annex();
            item->stair = true;
            FloorPlacing::recordStairDistance(plot, *item, Canvas1->size(), G.band_height, ProgramHooks::stairsFollowStage());
        } else {
            item->nom = name + PlacingHooks::annex();
        }
    }
    inserting.monitorMix.clear();
    if (!LoadInHooks::leaveOn())
        LoadInHooks::reset();
    item->selected = false;
    item->nom = ItemLabels::take(plot, item->nom);
    EditHistory::current().recordAdd(item);
    return item;
}

void StageWindow::endPlacing() {
    if (G.placing && !LoadInHooks::leaveOn()) {
        G.placing = false;
        G.pick_pic = Picture();
    }
}

// A right click: over a selected item the Edit menu pops up (once); any item under the
// pointer ends curtain adjust mode.
void StageWindow::Canvas1_ContextClick(int x, int y, const QPoint &global) {
    if (G.placing || rotation.open)
        return;
    bool popped = false;
    auto &items = Plot::current().items;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        const InstrumentPtr it = items[std::size_t(n)];
        if (!it->within(x, y))
            continue;
        leaveAdjustMode();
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

void StageWindow::Canvas1_MouseDrag(int x, int y) {
    if (drag_pending) {
        if ((QPoint(x, y) - QPoint(drag_x, drag_y)).manhattanLength() >= QApplication::startDragDistance())
            startItemDrag();
        return;
    }
    const int W = Canvas1->width();
    const int overlayH = std::max(1, Canvas1->height() - G.band_height);
    if (shiftHeld(Canvas1)) {
        SelWidth = std::abs(x - band_anchor.x());
        SelHeight = std::abs(y - band_anchor.y());
        // The band alone on white, which the stage shows through: the canvas lays the items
        // over it, and draws only its edges anew while it moves (drawRubberBand).
        Picture overlay(W, overlayH);
        band_rect = QRect(std::min(band_anchor.x(), x), std::min(band_anchor.y(), y), SelWidth, SelHeight);
        {
            QPainter g(&overlay.edit());
            Pen::prepare(g);
            Pen::setForeColor(g, QColor(150, 150, 150));
            DrawRect(g, band_rect.x(), band_rect.y(), band_rect.width(), band_rect.height());
            bff.drawOn(g, 0, 0);
        }
        off = overlay;
    }
    // A drag over the stage selects, resizes or places: the curtain's handles stay where the
    // plot has them (moving the right end's here would change the plot by a selection).
    if (instsize && pixindex >= 0 && pixindex < int(Plot::current().items.size())) {
        do_on = true;
        on = Picture(W, overlayH);
        const instrument &item = *Plot::current().items[std::size_t(pixindex)];
        wid = x - ileft;
        hig = item.width > 0 ? toInt32(double(x - ileft) * item.height / item.width) : 0;
        if (ileft < x && itop < y) {
            on = Picture(dragBase(W, overlayH), 0);
            QPainter g(&on.edit());
            Pen::prepare(g);
            const bool blue = G.select_color == QColor(0, 0, 255) && !plot.gridShown;
            Pen::setForeColor(g, blue ? QColor(0, 0, 255) : QColor(Qt::black));
            DrawRect(g, ileft, itop, wid, hig);
            Pen::setForeColor(g, QColor(0, 0, 255));
            FillRect(g, ileft + wid - 10, itop + hig - 10, 10, 10);
            Pen::setForeColor(g, Qt::black);
            redraw = true;
        } else {
            redraw = false;
        }
    }
    if (G.placing && !G.pick_pic.isNull()) {
        gpx = x;
        gpy = y;
    }
    Canvas1->update();
}

// ---- Release ----

void StageWindow::Canvas1_MouseUp(int x, int y) {
    drag_base = QImage();
    band_rect = QRect();
    band_over = QImage();
    if (drag_pending) {
        // The press on an item never became a drag: an Option-press marks no copy.
        drag_pending = false;
        if (drag_index >= 0 && drag_index < int(Plot::current().items.size()))
            Plot::current().items[std::size_t(drag_index)]->clone = false;
    }
    endPlacing();
    if (do_on)
        do_on = false;
    if (!off.isNull())
        off = Picture();

    auto &items = Plot::current().items;
    if (!shiftHeld(Canvas1)) {
        // A press on the curtain itself is part of adjusting it: only the stage around it ends
        // adjust mode.
        const QRect curtain(plot.rightWingX, plot.curtainTop, plot.curtain.width(), plot.curtain.height());
        if (letgo && adjust && !curtain.contains(x, y))
            leaveAdjustMode();
        for (std::size_t n = 0; n < items.size(); ++n) {
            instrument &it = *items[n];
            if (letgo && !sel_all && it.selected) {
                it.selected = false;
                Canvas1->update(it.box());
            }
        }
        LockRules::refreshValues(plot, Canvas1->size());
        if (plot.hasCurtain) {
            Dressing::lowerCurtain(plot, *this, G.band_height);
            if (plot.hasWings) {
                Dressing::hangWings(plot, *this, G.band_height);
                if (!plot.rightLegs.isNull())
                    Dressing::hangLegs(plot, *this, G.band_height, plot.legCount, true);
            }
        }
        letgo = false;
        sel_all = false;
    } else {
        Canvas1->update(
            QRect(std::min(band_anchor.x(), x), std::min(band_anchor.y(), y), SelWidth, SelHeight));
        for (std::size_t n = 0; n < items.size(); ++n) {
            instrument &it = *items[n];
            if (it.within(x, y) || !it.seen)
                continue;
            if (RubberBand::catches(band_anchor.x(), band_anchor.y(), x, y, it.left, it.top,
                                    it.left + it.width, it.top + it.height))
                it.selected = true;
        }
    }
    scaling = false;
    if (instsize && redraw) {
        redraw = false;
        instsize = false;
        // A zero or negative size would leave an item that can never be seen or grabbed.
        if (wid >= 1 && hig >= 1 && pixindex >= 0 && pixindex < int(items.size()) &&
            ItemResize::fits(plot, *items[std::size_t(pixindex)], QSize(wid, hig), this)) {
            const InstrumentPtr item = items[std::size_t(pixindex)];
            const EditHistory::States before = EditHistory::current().statesOf({item});
            ItemEdits::resizeTo(*item, QSize(wid, hig), ItemResize::sources());
            // The drag is one step for Undo.
            EditHistory::current().recordChanges(before);
        }
    }
    describeSelection();
    Canvas1->update();
}

void StageWindow::Canvas1_MouseMove(int x, int y) {
    if (G.placing && !G.pick_pic.isNull()) {
        gpx = x;
        gpy = y;
        Canvas1->update();
    }
}

void StageWindow::Canvas1_MouseExit() {
    gpx = 0;
    gpy = 0;
    Canvas1->update();
}

void StageWindow::Canvas1_DoubleClick(int x, int y) {
    if (rotation.open)
        return;
    Canvas1->setFocus();
    const bool shift = shiftHeld(Canvas1);
    auto &items = Plot::current().items;
    for (int n = int(items.size()) - 1; n >= 0; --n) {
        if (n >= int(items.size()))
            continue;
        instrument &it = *items[std::size_t(n)];
        if (!shift)
            it.selected = false;
        if (it.within(x, y)) {
            letgo = false;
            it.selected = !it.selected;
            if (it.selected)
                CommandDispatch::requestEnable();
        }
    }
    describeSelection();
}
