#include "stage/StageAccessible.h"

#include "app/PlacingHooks.h"

#include "app/Document.h"
#include "app/StageView.h"
#include "dialogs/RiserPictures.h"
#include "platform/Announce.h"
#include "platform/CanvasControl.h"
#include "platform/CanvasWindow.h"
#include "plot/Curtain.h"
#include "plot/StageArea.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace StageAccessible {
namespace {

// ---------------------------------------------------------------- words

QString measure(double pixels, bool metric) {
    const double units = pixels / StageArea::pixelsPerUnit(metric);
    if (metric)
        return QString::number(std::round(units * 10) / 10) + QStringLiteral(" m");
    return QString::number(std::lround(units)) + QStringLiteral(" ft");
}

// A size, finer than a place: a mic stand and a wedge differ by less than a foot, and a size
// of none would say nothing. Feet to the half, metres to the tenth, never below that step.
QString measureSize(double pixels, bool metric) {
    const double units = pixels / StageArea::pixelsPerUnit(metric);
    const double step = metric ? 0.1 : 0.5;
    const double rounded = std::max(step, std::round(units / step) * step);
    return QString::number(rounded) + (metric ? QStringLiteral(" m") : QStringLiteral(" ft"));
}

// The edges of `floor` the point lies past, as a crew names them: "past the back edge".
QString pastEdges(QPointF at, const QRectF &floor) {
    QStringList edges;
    if (at.y() < floor.top())
        edges << QStringLiteral("back");
    if (at.y() > floor.bottom())
        edges << QStringLiteral("front");
    if (at.x() < floor.left())
        edges << QStringLiteral("left");
    if (at.x() > floor.right())
        edges << QStringLiteral("right");
    if (edges.isEmpty())
        return {};
    if (edges.size() == 1)
        return QStringLiteral("past the %1 edge").arg(edges.front());
    return QStringLiteral("past the %1 and %2 edges").arg(edges.front(), edges.back());
}

// ---------------------------------------------------------------- the items the reader sees

// The plot the open stage window shows, when `object` is its canvas; else none.
const Plot *plotShownOn(const QObject *object) {
    StageView *w = StageView::existing();
    return w && object && &CanvasWindow::of(*w).canvas() == object ? &w->plot : nullptr;
}

// The preferences in force, as the stage window `canvas` is made in holds them (a closing
// window's too: its items are still read while it goes).
const ProgramPrefs &prefsOf(const QObject *canvas) {
    return dynamic_cast<const StageView &>(*canvas->parent()).prefs;
}

bool isStageCanvas(const QObject *object) {
    return plotShownOn(object) != nullptr;
}

// What waits to be placed on the document the open stage window shows, when `object` is its
// canvas; else none (a canvas that is not the open window's has nothing to place on it).
const PendingInsert *pendingOn(const QObject *object) {
    StageView *w = StageView::existing();
    return w && object && &CanvasWindow::of(*w).canvas() == object ? &w->document.pending : nullptr;
}

// Whether an item waits for its click on the stage `object` is the canvas of.
bool armedOn(const QObject *object) {
    const PendingInsert *pending = pendingOn(object);
    return pending && pending->armed != Armed::Nothing;
}

// The items shown on the stage, in painting order; none for a canvas that is not the open
// stage window's (a window closing for a plot opened over it).
std::vector<InstrumentPtr> shownItems(const CanvasControl *canvas) {
    std::vector<InstrumentPtr> out;
    const Plot *plot = plotShownOn(canvas);
    if (!plot)
        return out;
    for (const InstrumentPtr &it : plot->items)
        if (it && it->seen)
            out.push_back(it);
    return out;
}

QRect floorOf(const CanvasControl *canvas) {
    const Plot *plot = plotShownOn(canvas);
    return plot ? floorRect(*plot, canvas->size(), plot->bandHeight()) : QRect();
}

// What the reader's focus follows: the item the selection last moved to, and the selection it
// was taken from, held weakly so that a deleted item is never reached through them.
struct Follow {
    std::weak_ptr<StageItem> current;
    std::vector<std::weak_ptr<StageItem>> selected;
    QRect currentBox;   // where the current item stood when last told
    bool added = false; // the current item joined a selection (Shift and "]")
    int quiet = 0;      // an Undo or Redo is telling what it did itself
    QString armedName;
    int placing = 0; // a placing click is under way: what it disarms was placed
    QString news;    // what the last command did, said with the stage's name ("deleted Drum Set")
};
Follow &follow() {
    static Follow f;
    return f;
}

bool holds(const std::vector<std::weak_ptr<StageItem>> &list, const InstrumentPtr &item) {
    return std::any_of(list.begin(), list.end(),
                       [&](const std::weak_ptr<StageItem> &w) { return w.lock() == item; });
}

// ---------------------------------------------------------------- interfaces

// An item's interface. It answers as long as the item exists, on the stage or not (a deleted
// item lives on in the edit history): a reader that asks about the item it last read after a
// Delete gets its parent and an invisible, unselected item, not an error that would stop it from
// reading where the focus went.
class ItemInterface : public QAccessibleInterface {
  public:
    ItemInterface(CanvasControl *canvas, const InstrumentPtr &item) : canvas_(canvas), item_(item) {}

    bool isValid() const override { return canvas_ && !item_.expired(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return canvas_ ? canvas_->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override {
        return canvas_ ? QAccessible::queryAccessibleInterface(canvas_.data()) : nullptr;
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Graphic; }
    void setText(QAccessible::Text, const QString &) override {}

    // The name says what and where, and whether it is selected and with how many; the
    // description its size, after "not selected" for an item that is not.
    QString text(QAccessible::Text t) const override {
        const InstrumentPtr it = item_.lock();
        if (!it || !canvas_ || retired_)
            return {};
        // A reader says an image's name and role and nothing of its state: a selected item says
        // so in its name, and once (the description, read after it, does not say it again).
        const bool selected = onStage() && it->selected;
        if (t == QAccessible::Name)
            return itemName(*it, floorOf(canvas_), prefsOf(canvas_).metric) +
                   (selected ? QStringLiteral(", ") + selectionWords(*it) : QString());
        if (t == QAccessible::Description)
            return selected
                       ? sizeWords(*it, prefsOf(canvas_).metric)
                       : selectionWords(*it) + QStringLiteral(", ") + sizeWords(*it, prefsOf(canvas_).metric);
        return {};
    }
    QString selectionWords(const StageItem &it) const {
        if (!onStage() || !it.selected)
            return QStringLiteral("not selected");
        const std::vector<InstrumentPtr> shown = shownItems(canvas_);
        const auto n =
            std::count_if(shown.begin(), shown.end(), [](const InstrumentPtr &i) { return i->selected; });
        const bool added = follow().added && follow().current.lock().get() == &it;
        if (n == 1 && !added)
            return QStringLiteral("selected");
        return QStringLiteral("%1, %2 selected")
            .arg(added ? QStringLiteral("added") : QStringLiteral("selected"))
            .arg(n);
    }
    QRect rect() const override {
        const InstrumentPtr it = onStage();
        if (!it)
            return {};
        return QRect(canvas_->mapToGlobal(it->box().topLeft()), it->box().size());
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const InstrumentPtr it = onStage();
        if (!it || retired_) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.selected = it->selected;
        s.focused = canvas_->hasFocus() && !armedOn(canvas_) && follow().current.lock() == it;
        return s;
    }

    // The item while it is on the stage this interface belongs to.
    InstrumentPtr onStage() const {
        InstrumentPtr it = item_.lock();
        if (!it || !canvas_)
            return nullptr;
        const std::vector<InstrumentPtr> shown = shownItems(canvas_);
        return std::find(shown.begin(), shown.end(), it) != shown.end() ? it : nullptr;
    }
    bool isFor(const CanvasControl *canvas, const InstrumentPtr &it) const {
        return !retired_ && canvas_ == canvas && item_.lock() == it;
    }
    // Handed over to a fresh interface of the same item: reads nothing, shows nothing.
    void retire() { retired_ = true; }
    // Neither the item nor its canvas can come back: the interface may go.
    bool spent() const { return !isValid() || retired_; }

  private:
    QPointer<CanvasControl> canvas_;
    std::weak_ptr<StageItem> item_;
    bool retired_ = false;
};

// The item interfaces made so far, by their id in the accessibility cache that owns them.
std::vector<QAccessible::Id> &madeItems() {
    static std::vector<QAccessible::Id> ids;
    return ids;
}

ItemInterface *madeItem(QAccessible::Id id) {
    return static_cast<ItemInterface *>(QAccessible::accessibleInterface(id));
}

// The one interface of an item on a canvas; those of deleted items and gone canvases are let go.
ItemInterface *interfaceOf(CanvasControl *canvas, const InstrumentPtr &it) {
    std::vector<QAccessible::Id> &ids = madeItems();
    for (auto i = ids.begin(); i != ids.end();) {
        ItemInterface *iface = madeItem(*i);
        if (iface && iface->isFor(canvas, it))
            return iface;
        if (!iface || iface->spent()) {
            if (iface)
                QAccessible::deleteAccessibleInterface(*i);
            i = ids.erase(i);
        } else {
            ++i;
        }
    }
    auto *iface = new ItemInterface(canvas, it);
    ids.push_back(QAccessible::registerAccessibleInterface(iface));
    return iface;
}

// A reader takes a focus event on the object it already reads as old news and says nothing: an
// item that moved is handed to it as a fresh object, which it reads whole with the new place.
// The interface it held answers on, empty, until the next hand-over lets it go.
ItemInterface *renewed(CanvasControl *canvas, const InstrumentPtr &it) {
    static QAccessible::Id previous = 0;
    std::vector<QAccessible::Id> &ids = madeItems();
    for (auto i = ids.begin(); i != ids.end(); ++i)
        if (ItemInterface *iface = madeItem(*i); iface && iface->isFor(canvas, it)) {
            iface->retire();
            if (previous && QAccessible::accessibleInterface(previous))
                QAccessible::deleteAccessibleInterface(previous);
            previous = *i;
            ids.erase(i);
            break;
        }
    return interfaceOf(canvas, it);
}

class CanvasInterface : public QAccessibleWidget {
  public:
    explicit CanvasInterface(CanvasControl *canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

    CanvasControl *canvas() const { return static_cast<CanvasControl *>(widget()); }

    // The items come first, in painting order, then the canvas's own controls.
    int childCount() const override { return int(shownItems(canvas()).size() + ownControls().size()); }
    QAccessibleInterface *child(int index) const override {
        const std::vector<InstrumentPtr> items = shownItems(canvas());
        if (index < 0)
            return nullptr;
        if (index < int(items.size()))
            return interfaceOf(canvas(), items[std::size_t(index)]);
        const std::vector<QAccessibleInterface *> own = ownControls();
        const std::size_t at = std::size_t(index) - items.size();
        return at < own.size() ? own[at] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const std::vector<InstrumentPtr> items = shownItems(canvas());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (child == interfaceOf(canvas(), items[i]))
                return int(i);
        const std::vector<QAccessibleInterface *> own = ownControls();
        const auto at = std::find(own.begin(), own.end(), child);
        return at == own.end() ? -1 : int(items.size() + std::size_t(at - own.begin()));
    }
    // The canvas's own controls in their order, shown or hidden, but for those placed wholly
    // above or left of it: the text areas that hold the plot's title and the printing's text are
    // kept there, never seen, and would be read as empty fields with no name.
    std::vector<QAccessibleInterface *> ownControls() const {
        std::vector<QAccessibleInterface *> out;
        for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
            QAccessibleInterface *c = QAccessibleWidget::child(i);
            if (!c)
                continue;
            if (const auto *w = qobject_cast<const QWidget *>(c->object());
                w && (w->geometry().right() < 0 || w->geometry().bottom() < 0))
                continue;
            out.push_back(c);
        }
        return out;
    }
    // The topmost item under the point, as a click would find it.
    QAccessibleInterface *childAt(int x, int y) const override {
        const std::vector<InstrumentPtr> items = shownItems(canvas());
        const QPoint at = canvas()->mapFromGlobal(QPoint(x, y));
        for (auto i = items.rbegin(); i != items.rend(); ++i)
            if ((*i)->box().contains(at))
                return interfaceOf(canvas(), *i);
        return QAccessibleWidget::childAt(x, y);
    }
    QAccessibleInterface *focusChild() const override {
        if (!canvas()->hasFocus() || armedOn(canvas()))
            return QAccessibleWidget::focusChild();
        const InstrumentPtr current = follow().current.lock();
        const std::vector<InstrumentPtr> items = shownItems(canvas());
        if (current && current->selected && std::find(items.begin(), items.end(), current) != items.end())
            return interfaceOf(canvas(), current);
        return QAccessibleWidget::focusChild();
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.multiSelectable = true;
        return s;
    }

    // "Stage", and while an item waits for its click, what it is: "Stage, placing Upright Piano".
    // The description counts the items.
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            const QString armed = armedWords(pendingOn(canvas()));
            QString name = QAccessibleWidget::text(t);
            if (!armed.isEmpty())
                name += QStringLiteral(", placing ") + armed;
            if (!follow().news.isEmpty())
                name += QStringLiteral(", ") + follow().news;
            return name;
        }
        if (t == QAccessible::Description && isStageCanvas(canvas())) {
            const std::size_t n = shownItems(canvas()).size();
            return stageSizeWords(floorOf(canvas()), prefsOf(canvas()).metric) + QStringLiteral(", ") +
                   (n == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(n));
        }
        return QAccessibleWidget::text(t);
    }

    static QString armedWords(const PendingInsert *pending) {
        if (!pending)
            return {};
        switch (pending->armed) {
        case Armed::Nothing:
            return {};
        case Armed::Text:
            return QStringLiteral("text");
        case Armed::Import:
            return pending->pick_name + QStringLiteral(" image");
        case Armed::Group:
            return pending->pick_name + QStringLiteral(" group");
        default:
            return readableLabel(pending->pick_name);
        }
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1String("CanvasControl") && object &&
        object->objectName() == QLatin1String("stageCanvas") && object->parent() &&
        object->parent()->inherits("StageWindow"))
        return new CanvasInterface(static_cast<CanvasControl *>(object));
    return nullptr;
}

void send(QAccessibleInterface *iface, QAccessible::Event type) {
    QAccessibleEvent e(iface, type);
    QAccessible::updateAccessibility(&e);
}

// The reader's focus on the current item, when the canvas has the keys.
void focusCurrent(CanvasControl *canvas) {
    const InstrumentPtr current = follow().current.lock();
    if (!QAccessible::isActive() || !canvas->hasFocus() || !current)
        return;
    const std::vector<InstrumentPtr> items = shownItems(canvas);
    if (std::find(items.begin(), items.end(), current) == items.end())
        return;
    send(interfaceOf(canvas, current), QAccessible::Focus);
}

// The canvas's own focus event comes after its FocusIn has been handled: the item's focus is
// sent after it, so that the reader ends on the item; not while something is armed, which the
// stage's own name says and the keys place.
class FocusFollower : public QObject {
  public:
    explicit FocusFollower(CanvasControl *canvas) : QObject(canvas), canvas_(canvas) {}
    bool eventFilter(QObject *watched, QEvent *e) override {
        if (watched == canvas_ && e->type() == QEvent::FocusIn)
            QTimer::singleShot(0, this, [this] {
                if (canvas_ && !armedOn(canvas_))
                    focusCurrent(canvas_);
            });
        return false;
    }

  private:
    QPointer<CanvasControl> canvas_;
};

} // namespace

QRect floorRect(const Plot &plot, QSize canvas, int bandHeight) {
    if (!plot.hasFloor || plot.floorShown().isNull() || plot.floor.isNull())
        return QRect(0, 0, canvas.width(), std::max(1, canvas.height() - bandHeight));
    // Placed as the stage paints it; with the curtain, the floor sits inside its legs and below it.
    const QPoint inside = plot.hasCurtain ? QPoint(30, Curtain::height()) : QPoint();
    return QRect(plot.floorShownAt(canvas, bandHeight) + inside,
                 QSize(plot.floor.width(), plot.floor.height()));
}

QString itemName(const StageItem &item, const QRect &floor, bool metric) {
    const QRectF box(item.box());
    const QString name = QStringLiteral("%1, %2 from the left, %3 from the front")
                             .arg(whatItIs(item), measure(box.center().x() - floor.left(), metric),
                                  measure(floor.top() + floor.height() - box.center().y(), metric));
    // The floor's pixels run from left to left + width: its edges lie at those lines.
    const QString past =
        pastEdges(box.center(), QRectF(floor.left(), floor.top(), floor.width(), floor.height()));
    return past.isEmpty() ? name : name + QStringLiteral(", ") + past;
}

namespace {
// A riser that carries its dimension label ("riser8ft. X 4ft. X 16in."): its deck's size on the
// stage, in pixels. Its picture holds more than the deck (the label's band, the front face, and
// a label wider than the deck widens it); the sizes the label gives are the deck's, width and
// depth swapped for the riser turned by 90 degrees, whose picture is as high as its width.
std::optional<QSize> riserDeck(const StageItem &item) {
    static const QRegularExpression sizes(
        QStringLiteral("^riser(\\d+)(ft|m)\\. X (\\d+)(ft|m)\\. X (\\d+)(in|cm)\\."));
    const QRegularExpressionMatch m = sizes.match(item.label);
    if (!item.riser || !m.hasMatch())
        return std::nullopt;
    const int perUnit = RiserPictures::unitsFor(m.captured(2) == QLatin1String("m")).pixelsPerUnit;
    int width = m.captured(1).toInt() * perUnit;
    int depth = m.captured(3).toInt() * perUnit;
    const int front = toInt32(m.captured(5).toInt() * RiserPictures::kHeightScale);
    const int deckHigh = item.height - RiserPictures::kLabelBand - front;
    if (std::abs(deckHigh - width) <= 2 && std::abs(deckHigh - depth) > 2)
        std::swap(width, depth);
    return QSize(width, depth);
}
} // namespace

QString sizeWords(const StageItem &item, bool metric) {
    const QSize shown = riserDeck(item).value_or(QSize(item.width, item.height));
    const QString size = QStringLiteral("%1 wide, %2 deep")
                             .arg(measureSize(shown.width(), metric), measureSize(shown.height(), metric));
    const QString turn = turnWords(item.r_angle);
    return turn.isEmpty() ? size : size + QStringLiteral(", ") + turn;
}

QString stageSizeWords(const QRect &floor, bool metric) {
    return QStringLiteral("%1 wide, %2 deep")
        .arg(measure(floor.width(), metric), measure(floor.height(), metric));
}

void attach(CanvasControl *canvas) {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        PlacingHooks::setAccessibleFollower([] { armedChanged(); });
        return true;
    }();
    Q_UNUSED(installed);
    // A plain interface Qt made for the canvas before now is let go, so that the next question
    // meets the stage's own.
    if (QAccessibleInterface *made = QAccessible::queryAccessibleInterface(canvas);
        made && !dynamic_cast<CanvasInterface *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    canvas->installEventFilter(new FocusFollower(canvas));
    // A new stage window shows a plot opened, reverted or new: what the reader followed on the
    // plot before it, and what was last done there, are no longer news.
    Follow &f = follow();
    f.current.reset();
    f.selected.clear();
    f.currentBox = QRect();
    f.added = false;
    f.news.clear();
}

void selectionChanged(CanvasControl *canvas) {
    if (!isStageCanvas(canvas))
        return;
    Follow &f = follow();
    const std::vector<InstrumentPtr> shown = shownItems(canvas);
    std::vector<InstrumentPtr> selected;
    for (const InstrumentPtr &it : shown)
        if (it->selected)
            selected.push_back(it);
    // Selected items that left the stage went with a Delete, a Cut or a Clear.
    QStringList gone;
    for (const std::weak_ptr<StageItem> &w : f.selected)
        if (const InstrumentPtr it = w.lock(); it && std::find(shown.begin(), shown.end(), it) == shown.end())
            gone << whatItIs(*it);
    const InstrumentPtr was = f.current.lock();
    const bool stays = was && std::find(selected.begin(), selected.end(), was) != selected.end();
    InstrumentPtr next;
    for (const InstrumentPtr &it : selected)
        if (!holds(f.selected, it))
            next = it;
    if (!next && !stays && !selected.empty())
        next = selected.back();
    // Said while the item stays the reader's focus, through the menus' updates that follow.
    if (next)
        f.added = selected.size() > 1 && !f.selected.empty();
    else if (!stays)
        f.added = false;
    f.selected.assign(selected.begin(), selected.end());
    if (next)
        f.current = next;
    else if (!stays)
        f.current.reset();
    const InstrumentPtr now = f.current.lock();
    const QRect box = now ? now->box() : QRect();
    const bool moved = now && !next && box != f.currentBox;
    f.currentBox = box;
    // "added" is news once: the nudges that follow say the place alone.
    if (moved)
        f.added = false;
    // What went is said with the stage's name as the reader's focus goes back to it: a
    // notification beside it would cut that short, or be cut short by it.
    // It stands until the selection is taken up again: the reader asks for the name a moment
    // after the focus, when the menus have been brought up to date.
    if (!gone.isEmpty())
        f.news = f.quiet ? QString() : QStringLiteral("deleted ") + gone.join(QStringLiteral(", "));
    else if (next || moved)
        f.news.clear();
    if (!QAccessible::isActive() || !canvas->hasFocus())
        return;
    if (next) {
        QAccessibleInterface *iface = interfaceOf(canvas, next);
        send(iface, QAccessible::Focus);
        send(iface, selected.size() == 1 ? QAccessible::Selection : QAccessible::SelectionAdd);
    } else if (!stays && was) {
        send(QAccessible::queryAccessibleInterface(canvas), QAccessible::Focus);
    } else if (moved) {
        send(renewed(canvas, now), QAccessible::Focus);
    }
}

void sayCurrentAgain(CanvasControl *canvas) {
    const InstrumentPtr now = follow().current.lock();
    if (!isStageCanvas(canvas) || !now || !QAccessible::isActive() || !canvas->hasFocus())
        return;
    send(renewed(canvas, now), QAccessible::Focus);
}

// One line of shownNow(): what the item is, its name with its place, then its pixel place, its
// size and its turn, each on a line of its own.
namespace {
enum ShownField { What, Name, Place, Size, Turn };
} // namespace

QStringList shownNow() {
    QStringList out;
    StageView *w = StageView::existing();
    const auto *canvas = w ? qobject_cast<const CanvasControl *>(&CanvasWindow::of(*w).canvas()) : nullptr;
    if (canvas)
        for (const InstrumentPtr &it : shownItems(canvas))
            out << QStringList{whatItIs(*it), itemName(*it, floorOf(canvas), w->prefs.metric),
                               QStringLiteral("%1 %2").arg(it->left).arg(it->top),
                               sizeWords(*it, w->prefs.metric).section(QStringLiteral(", "), 0, 1),
                               QString::number(((it->r_angle % 360) + 360) % 360)}
                       .join(QLatin1Char('\n'));
    return out;
}

void undone(const QStringList &before, bool redo) {
    const QStringList after = shownNow();
    QStringList back, put, changed;
    for (const QString &b : before)
        if (!after.contains(b))
            back << b;
    for (const QString &a : after)
        if (!before.contains(a))
            put << a;
    const auto field = [](const QString &line, ShownField f) {
        return line.section(QLatin1Char('\n'), f, f);
    };
    // An item on both sides by what it is changed: a turn says the turn it has now, a move the new
    // place, a resize the new size.
    for (auto i = put.begin(); i != put.end();) {
        const QString what = field(*i, What);
        const auto same =
            std::find_if(back.begin(), back.end(), [&](const QString &b) { return field(b, What) == what; });
        if (same == back.end()) {
            ++i;
            continue;
        }
        if (field(*same, Turn) != field(*i, Turn)) {
            const QString turn = turnWords(field(*i, Turn).toInt());
            changed << QStringLiteral("turned %1 to %2")
                           .arg(what, turn.isEmpty() ? QStringLiteral("straight") : turn.mid(7));
        } else if (field(*same, Place) != field(*i, Place)) {
            changed << QStringLiteral("moved ") + field(*i, Name);
        } else {
            changed << QStringLiteral("resized %1 to %2").arg(what, field(*i, Size));
        }
        back.erase(same);
        i = put.erase(i);
    }
    const auto names = [&field](const QStringList &list) {
        QStringList out;
        for (const QString &l : list)
            out << field(l, What);
        return out.join(QStringLiteral(", "));
    };
    QStringList words;
    if (!back.isEmpty())
        words << QStringLiteral("took back ") + names(back);
    if (!put.isEmpty())
        words << QStringLiteral("put back ") + names(put);
    words << changed;
    const QString what = redo ? QStringLiteral("Redo") : QStringLiteral("Undo");
    StageView *w = StageView::existing();
    Announce::say(w ? &CanvasWindow::of(*w).canvas() : nullptr,
                  words.isEmpty() ? what : what + QStringLiteral(": ") + words.join(QStringLiteral("; ")));
}

Quiet::Quiet() {
    ++follow().quiet;
}
Quiet::~Quiet() {
    --follow().quiet;
}
Placing::Placing() {
    ++follow().placing;
}
Placing::~Placing() {
    --follow().placing;
}

void armedChanged() {
    StageView *w = StageView::existing();
    const QString words = CanvasInterface::armedWords(w ? &w->document.pending : nullptr);
    if (!w || words == follow().armedName)
        return;
    const QString was = follow().armedName;
    follow().armedName = words;
    follow().news.clear();
    // Taken back other than by placing it (Escape, the palette's Cancel): said, as the stage's
    // name no longer says it. A placing is heard as the placed item taking the reader's focus.
    if (words.isEmpty() && !was.isEmpty() && !follow().placing)
        Announce::say(&CanvasWindow::of(*w).canvas(), QStringLiteral("Stopped placing ") + was);
    if (!QAccessible::isActive() || words.isEmpty())
        return;
    // With the keys on the stage the reader is taken back to the stage itself (it may be on an
    // item), which it reads with its new name; elsewhere (a menu open) the name waits for the
    // keys to come back.
    send(QAccessible::queryAccessibleInterface(&CanvasWindow::of(*w).canvas()),
         CanvasWindow::of(*w).canvas().hasFocus() ? QAccessible::Focus : QAccessible::NameChanged);
}

} // namespace StageAccessible
