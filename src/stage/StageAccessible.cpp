#include "stage/StageAccessible.h"

#include "app/PlacingHooks.h"

#include "app/Globals.h"
#include "menus/InsertTable.h"
#include "menus/MenuTable.h"
#include "platform/CanvasControl.h"
#include "plot/StageView.h"
#include "stage/StageArea.h"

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
#include <vector>

namespace StageAccessible {
namespace {

// ---------------------------------------------------------------- words

QString cleanCaption(QString caption) {
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1String("...")))
        caption.chop(3);
    return caption.trimmed();
}

// Catalogue label (case folded) -> the menu path under its top menu ("Straight Vocal").
const QHash<QString, QString> &labelWords() {
    static const QHash<QString, QString> words = [] {
        QHash<QString, const MenuRow *> rows;
        for (const MenuRow &row : menuRows())
            rows.insert(row.name.toCaseFolded(), &row);
        QHash<QString, QString> out;
        for (const InsertRow &ins : insertRows()) {
            const QString key = ins.label.toCaseFolded();
            if (out.contains(key))
                continue;
            QStringList path;
            for (const MenuRow *row = rows.value(ins.menu_item.toCaseFolded()); row && row->kind != MenuKind::Top;
                 row = rows.value(row->parent.toCaseFolded()))
                path.prepend(cleanCaption(row->caption));
            if (!path.isEmpty())
                out.insert(key, path.join(QLatin1Char(' ')));
        }
        return out;
    }();
    return words;
}

QString measure(double pixels, bool metric) {
    const double units = pixels / StageArea::pixelsPerUnit(metric);
    if (metric)
        return QString::number(std::round(units * 10) / 10) + QStringLiteral(" m");
    return QString::number(std::lround(units)) + QStringLiteral(" ft");
}

// ---------------------------------------------------------------- the items the reader sees

bool isStageCanvas(const QObject *object) {
    StageView *w = StageView::existing();
    return w && object && &w->canvas() == object;
}

// The items shown on the stage, in painting order; none for a canvas that is not the open
// stage window's (a window closing for a plot opened over it).
std::vector<InstrumentPtr> shownItems(const CanvasControl *canvas) {
    std::vector<InstrumentPtr> out;
    if (!isStageCanvas(canvas))
        return out;
    for (const InstrumentPtr &it : Plot::current().items)
        if (it && it->seen)
            out.push_back(it);
    return out;
}

int floorBottomOf(const CanvasControl *canvas) { return canvas->height() - G.band_height; }

// What the reader's focus follows: the item the selection last moved to, and the selection it
// was taken from, held weakly so that a deleted item is never reached through them.
struct Follow {
    std::weak_ptr<instrument> current;
    std::vector<std::weak_ptr<instrument>> selected;
    QString currentName;
    QString armedName;
};
Follow &follow() {
    static Follow f;
    return f;
}

bool holds(const std::vector<std::weak_ptr<instrument>> &list, const InstrumentPtr &item) {
    return std::any_of(list.begin(), list.end(), [&](const std::weak_ptr<instrument> &w) { return w.lock() == item; });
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

    QString text(QAccessible::Text t) const override {
        const InstrumentPtr it = item_.lock();
        if (!it || !canvas_ || t != QAccessible::Name)
            return {};
        return itemName(*it, floorBottomOf(canvas_), G.metric);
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
        if (!it) {
            s.invisible = true;
            return s;
        }
        s.focusable = true;
        s.selectable = true;
        s.selected = it->selected;
        s.focused = canvas_->hasFocus() && G.armed == Armed::Nothing && follow().current.lock() == it;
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
        return canvas_ == canvas && item_.lock() == it;
    }
    // Neither the item nor its canvas can come back: the interface may go.
    bool spent() const { return !isValid(); }

  private:
    QPointer<CanvasControl> canvas_;
    std::weak_ptr<instrument> item_;
};

// The item interfaces made so far, by their id in the accessibility cache that owns them.
std::vector<QAccessible::Id> &madeItems() {
    static std::vector<QAccessible::Id> ids;
    return ids;
}

ItemInterface *madeItem(QAccessible::Id id) { return static_cast<ItemInterface *>(QAccessible::accessibleInterface(id)); }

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

class CanvasInterface : public QAccessibleWidget {
  public:
    explicit CanvasInterface(CanvasControl *canvas) : QAccessibleWidget(canvas, QAccessible::Canvas) {}

    CanvasControl *canvas() const { return static_cast<CanvasControl *>(widget()); }

    // The items come first, in painting order, then the canvas's own controls.
    int childCount() const override { return int(shownItems(canvas()).size()) + QAccessibleWidget::childCount(); }
    QAccessibleInterface *child(int index) const override {
        const std::vector<InstrumentPtr> items = shownItems(canvas());
        if (index < 0)
            return nullptr;
        if (index < int(items.size()))
            return interfaceOf(canvas(), items[std::size_t(index)]);
        return QAccessibleWidget::child(index - int(items.size()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override {
        const std::vector<InstrumentPtr> items = shownItems(canvas());
        for (std::size_t i = 0; i < items.size(); ++i)
            if (child == interfaceOf(canvas(), items[i]))
                return int(i);
        const int own = QAccessibleWidget::indexOfChild(child);
        return own < 0 ? -1 : own + int(items.size());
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
        if (!canvas()->hasFocus() || G.armed != Armed::Nothing)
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
            const QString armed = armedWords();
            const QString name = QAccessibleWidget::text(t);
            return armed.isEmpty() ? name : name + QStringLiteral(", placing ") + armed;
        }
        if (t == QAccessible::Description && isStageCanvas(canvas())) {
            const std::size_t n = shownItems(canvas()).size();
            return n == 1 ? QStringLiteral("1 item") : QStringLiteral("%1 items").arg(n);
        }
        return QAccessibleWidget::text(t);
    }

    static QString armedWords() {
        switch (G.armed) {
        case Armed::Nothing:
            return {};
        case Armed::Text:
            return QStringLiteral("text");
        case Armed::Import:
            return G.pick_name + QStringLiteral(" image");
        case Armed::Group:
            return G.pick_name + QStringLiteral(" group");
        default:
            return readableLabel(G.pick_name);
        }
    }
};

QAccessibleInterface *factory(const QString &className, QObject *object) {
    if (className == QLatin1String("CanvasControl") && object &&
        object->objectName() == QLatin1String("Canvas1") && object->parent() &&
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
                if (canvas_ && G.armed == Armed::Nothing)
                    focusCurrent(canvas_);
            });
        return false;
    }

  private:
    QPointer<CanvasControl> canvas_;
};

} // namespace

QString readableLabel(const QString &nom) {
    QString key = nom;
    QString number;
    static const QRegularExpression counted(QStringLiteral("^(.*)\\.(\\d+)$"));
    if (const QRegularExpressionMatch m = counted.match(nom); m.hasMatch()) {
        key = m.captured(1);
        number = m.captured(2);
    }
    // The longest catalogue label the key starts with: the rest is the view suffix.
    const QString folded = key.toCaseFolded();
    QString words;
    qsizetype best = 0;
    const QHash<QString, QString> &all = labelWords();
    for (auto i = all.begin(); i != all.end(); ++i)
        if (i.key().size() > best && folded.startsWith(i.key())) {
            best = i.key().size();
            words = i.value();
        }
    if (words.isEmpty())
        words = QString(key).replace(QLatin1Char('_'), QLatin1Char(' ')).trimmed();
    return number.isEmpty() ? words : words + QLatin1Char(' ') + number;
}

QString itemName(const instrument &item, int floorBottom, bool metric) {
    QString what;
    if (item.note)
        what = item.message.simplified() + QStringLiteral(", text");
    else if (item.isagroup)
        what = item.nom + QStringLiteral(", group");
    else if (item.imported)
        what = item.nom + QStringLiteral(", image");
    else
        what = readableLabel(item.nom);
    const QRectF box(item.box());
    return QStringLiteral("%1, %2 from the left, %3 from the front")
        .arg(what, measure(box.center().x(), metric), measure(floorBottom - box.center().y(), metric));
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
}

void selectionChanged(CanvasControl *canvas) {
    if (!isStageCanvas(canvas))
        return;
    Follow &f = follow();
    std::vector<InstrumentPtr> selected;
    for (const InstrumentPtr &it : shownItems(canvas))
        if (it->selected)
            selected.push_back(it);
    const InstrumentPtr was = f.current.lock();
    const bool stays = was && std::find(selected.begin(), selected.end(), was) != selected.end();
    InstrumentPtr next;
    for (const InstrumentPtr &it : selected)
        if (!holds(f.selected, it))
            next = it;
    if (!next && !stays && !selected.empty())
        next = selected.back();
    f.selected.assign(selected.begin(), selected.end());
    if (next)
        f.current = next;
    else if (!stays)
        f.current.reset();
    const InstrumentPtr now = f.current.lock();
    const QString name = now ? itemName(*now, floorBottomOf(canvas), G.metric) : QString();
    const bool renamed = name != f.currentName;
    f.currentName = name;
    if (!QAccessible::isActive() || !canvas->hasFocus())
        return;
    if (next) {
        QAccessibleInterface *iface = interfaceOf(canvas, next);
        send(iface, QAccessible::Focus);
        send(iface, selected.size() == 1 ? QAccessible::Selection : QAccessible::SelectionAdd);
    } else if (!stays && was) {
        send(QAccessible::queryAccessibleInterface(canvas), QAccessible::Focus);
    } else if (now && renamed) {
        send(interfaceOf(canvas, now), QAccessible::NameChanged);
    }
}

void armedChanged() {
    StageView *w = StageView::existing();
    const QString words = CanvasInterface::armedWords();
    if (!w || words == follow().armedName)
        return;
    follow().armedName = words;
    if (!QAccessible::isActive() || words.isEmpty())
        return;
    // With the keys on the stage the reader is taken back to the stage itself (it may be on an
    // item), which it reads with its new name; elsewhere (a menu open) the name waits for the
    // keys to come back.
    send(QAccessible::queryAccessibleInterface(&w->canvas()),
         w->canvas().hasFocus() ? QAccessible::Focus : QAccessible::NameChanged);
}

} // namespace StageAccessible
