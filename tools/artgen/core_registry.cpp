#include "core_registry.h"

#include <QHash>
#include <QMutex>
#include <QRegularExpression>

namespace art {

namespace {

QHash<QString, Drawer> &registry()
{
    static QHash<QString, Drawer> drawers;
    return drawers;
}

QMutex &registryMutex()
{
    static QMutex mutex;
    return mutex;
}

} // namespace

void registerDrawer(const QString &category, Drawer drawer)
{
    QMutexLocker lock(&registryMutex());
    registry().insert(category, std::move(drawer));
}

bool hasDrawer(const QString &category)
{
    QMutexLocker lock(&registryMutex());
    return registry().contains(category);
}

QSizeF sizeHint(const QString &note)
{
    static const QRegularExpression pattern(QStringLiteral("(\\d+)\\s*x\\s*(\\d+)"));
    const auto match = pattern.match(note);
    if (!match.hasMatch())
        return {};
    return QSizeF(match.captured(1).toInt(), match.captured(2).toInt());
}

Drawing fallbackDrawing(const Item &item)
{
    QSizeF size = sizeHint(item.note);
    if (!size.isValid() || size.width() < 16 || size.height() < 16)
        size = QSizeF(36, 36);
    Drawing d;
    d.size = size;
    d.paint = [size](QPainter &p) {
        p.setPen(QPen(colour::outline, 1));
        p.setBrush(colour::metalLight);
        p.drawRect(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    };
    QString text = item.label.isEmpty() ? item.file.section(QLatin1Char('.'), 0, 0) : item.label;
    d.captions.push_back({QPointF(size.width() / 2, size.height() / 2), text.left(6)});
    return d;
}

Drawing drawingFor(const Item &item)
{
    Drawer drawer;
    {
        QMutexLocker lock(&registryMutex());
        drawer = registry().value(item.category);
    }
    if (!drawer)
        return fallbackDrawing(item);
    Drawing d = drawer(item);
    if (!d.paint || !d.size.isValid() || d.size.isEmpty())
        return fallbackDrawing(item);
    return d;
}

} // namespace art
