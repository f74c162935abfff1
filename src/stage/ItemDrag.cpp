/*
 * Writes a drag of placed items as lines of decimal text and reads it back. The first line holds
 * the press point, each later one an item's index, x, y, width and height, parted by single
 * spaces. A bad first line voids the whole payload, while a bad later line costs only that entry.
 * Running the drag is separate and can be handed to a replacement runner.
 */
#include "stage/ItemDrag.h"

#include <QDrag>
#include <QList>

namespace {
ItemDrag::Runner &runner() {
    static ItemDrag::Runner r;
    return r;
}

std::optional<int> readInt(const QByteArray &field) {
    bool ok = false;
    const int v = field.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

// An index: decimal digits only, no sign, no leading zero (but "0" itself).
std::optional<int> readIndex(const QByteArray &field) {
    // Nine digits give at most 999999999, which fits an int, so the conversion below cannot
    // overflow.
    if (field.isEmpty() || field.size() > 9)
        return std::nullopt;
    for (char c : field)
        if (c < '0' || c > '9')
            return std::nullopt;
    if (field.size() > 1 && field[0] == '0')
        return std::nullopt;
    return field.toInt();
}
} // namespace

QByteArray ItemDrag::encode(const Payload &payload) {
    QByteArray out =
        QByteArray::number(payload.press.x()) + ' ' + QByteArray::number(payload.press.y()) + '\n';
    for (const Entry &e : payload.entries)
        out += QByteArray::number(e.index) + ' ' + QByteArray::number(e.rect.x()) + ' ' +
               QByteArray::number(e.rect.y()) + ' ' + QByteArray::number(e.rect.width()) + ' ' +
               QByteArray::number(e.rect.height()) + '\n';
    return out;
}

std::optional<ItemDrag::Payload> ItemDrag::decode(const QByteArray &data, int itemCount) {
    const QList<QByteArray> lines = data.split('\n');
    if (lines.isEmpty())
        return std::nullopt;
    const QList<QByteArray> head = lines.first().split(' ');
    if (head.size() != 2)
        return std::nullopt;
    const auto px = readInt(head[0]);
    const auto py = readInt(head[1]);
    if (!px || !py)
        return std::nullopt;
    Payload payload;
    payload.press = QPoint(*px, *py);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // encode ends every line with a newline, so the split leaves an empty last piece.
        if (lines[i].isEmpty())
            continue;
        const QList<QByteArray> f = lines[i].split(' ');
        if (f.size() != 5)
            continue;
        const auto index = readIndex(f[0]);
        const auto x = readInt(f[1]);
        const auto y = readInt(f[2]);
        const auto w = readInt(f[3]);
        const auto h = readInt(f[4]);
        // An index is never negative here, as readIndex refuses a sign; with 3 items, 2 passes and
        // 3 is dropped.
        if (!index || !x || !y || !w || !h || *index >= itemCount)
            continue;
        payload.entries.push_back({*index, QRect(*x, *y, *w, *h)});
    }
    return payload;
}

void ItemDrag::setRunner(Runner r) {
    runner() = std::move(r);
}

void ItemDrag::run(QDrag &drag) {
    // An empty runner, the state before setRunner, falls through to Qt's own drag.
    if (runner()) {
        runner()(drag);
        return;
    }
    drag.exec(Qt::MoveAction | Qt::CopyAction, Qt::MoveAction);
}
