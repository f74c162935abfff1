/*
 * Keeps a table from category to drawer and viewpoint, and turns an item into a Drawing with it.
 * Drawers are added through registerDrawer; later lookups come from several rendering threads, so
 * access to the table goes through one mutex. drawingFor falls back to a labelled box when a
 * category has no drawer or its drawer gives nothing usable.
 */
#include "core_registry.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace art {

namespace {

// A default entry has an empty drawer, which is how drawingFor recognises a category that is
// missing from the table.
struct Registered {
    Viewpoint viewpoint = Viewpoint::Above;
    Drawer drawer;
};

// A local static is built on first use, so a registration made while other files' globals are
// being set up still finds a ready table. Callers must hold registryMutex().
QHash<QString, Registered> &registry() {
    static QHash<QString, Registered> drawers;
    return drawers;
}

QMutex &registryMutex() {
    static QMutex mutex;
    return mutex;
}

} // namespace

// There is no default case, so compilers can warn when a new viewpoint lacks its text.
QString viewpointText(Viewpoint viewpoint) {
    switch (viewpoint) {
    case Viewpoint::Above:
        return QStringLiteral("seen from above");
    case Viewpoint::AboveFrontFace:
        return QStringLiteral("seen from above, front face shown along the bottom");
    case Viewpoint::Flat:
        return QStringLiteral("interface picture, drawn flat");
    }
    return {};
}

void registerDrawer(const QString &category, Viewpoint viewpoint, Drawer drawer) {
    QMutexLocker lock(&registryMutex());
    // Two drawers for one category would leave the choice to static initialisation order.
    Q_ASSERT(!registry().contains(category));
    registry().insert(category, {viewpoint, std::move(drawer)});
}

std::optional<Viewpoint> viewpointOf(const QString &category) {
    QMutexLocker lock(&registryMutex());
    const auto it = registry().constFind(category);
    if (it == registry().constEnd())
        return std::nullopt;
    return it->viewpoint;
}

bool hasDrawer(const QString &category) {
    QMutexLocker lock(&registryMutex());
    return registry().contains(category);
}

// Takes the first match anywhere in the note: "32x24 canvas" and "about 32 x 24" both give 32 by
// 24.
QSizeF sizeHint(const QString &note) {
    static const QRegularExpression pattern(QStringLiteral("(\\d+)\\s*x\\s*(\\d+)"));
    const auto match = pattern.match(note);
    if (!match.hasMatch())
        return {};
    return QSizeF(match.captured(1).toInt(), match.captured(2).toInt());
}

Drawing fallbackDrawing(const Item &item) {
    QSizeF size = sizeHint(item.note);
    // If either side is under 16 the whole hint is dropped: 40x10 becomes 36x36, not 40x16.
    if (!size.isValid() || size.width() < 16 || size.height() < 16)
        size = QSizeF(36, 36);
    Drawing d;
    d.size = size;
    // The size is captured by value because the painting runs after this function has returned.
    d.paint = [size](QPainter &p) {
        p.setPen(QPen(colour::outline, 1));
        p.setBrush(colour::metalLight);
        // The half-unit inset keeps the 1-unit outline inside the box: for 36, the line runs from
        // 0.5 to 35.5 and its stroke covers 0 to 36.
        p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    };
    QString text = item.label.isEmpty() ? item.file.section(QLatin1Char('.'), 0, 0) : item.label;
    // Six characters at most, so Harpsichord reads "Harpsi".
    d.captions.push_back({QPointF(size.width() / 2, size.height() / 2), text.left(6)});
    return d;
}

Drawing drawingFor(const Item &item) {
    Drawer drawer;
    {
        QMutexLocker lock(&registryMutex());
        // The drawer is copied out and the lock released before it runs. Drawing can then go on in
        // parallel, and a drawer may itself query the registry without deadlock on this
        // non-recursive mutex.
        drawer = registry().value(item.category).drawer;
    }
    if (!drawer)
        return fallbackDrawing(item);
    Drawing d = drawer(item);
    if (!d.paint || !d.size.isValid() || d.size.isEmpty())
        return fallbackDrawing(item);
    return d;
}

} // namespace art
