#include "menus/InsertTable.h"

#include "menus/EmbeddedTables.h"
#include "menus/Tsv.h"

#include <QHash>
#include <stdexcept>

namespace {
InsertKind insertKindOf(const QString &word) {
    if (word == QLatin1String("plain"))
        return InsertKind::Plain;
    if (word == QLatin1String("monitor"))
        return InsertKind::Monitor;
    if (word == QLatin1String("place-direct"))
        return InsertKind::PlaceDirect;
    throw std::invalid_argument("insert table: unknown kind \"" + word.toStdString() + "\"");
}
} // namespace

const std::vector<InsertRow> &insertRows() {
    static const std::vector<InsertRow> rows = [] {
        const Tsv t(QString::fromUtf8(EmbeddedTables::insertsTsv()));
        std::vector<InsertRow> out;
        out.reserve(size_t(t.rowCount()));
        for (int i = 0; i < t.rowCount(); ++i)
            out.push_back({t.field(i, QStringLiteral("menu_item")), t.field(i, QStringLiteral("under")),
                           t.field(i, QStringLiteral("label")), t.field(i, QStringLiteral("picture_file")),
                           t.field(i, QStringLiteral("views_word")),
                           insertKindOf(t.field(i, QStringLiteral("kind")))});
        return out;
    }();
    return rows;
}

const InsertRow *findInsertRow(const QString &menuItem) {
    static const QHash<QString, const InsertRow *> index = [] {
        QHash<QString, const InsertRow *> h;
        for (const InsertRow &r : insertRows())
            h.insert(r.menu_item.toCaseFolded(), &r);
        return h;
    }();
    return index.value(menuItem.toCaseFolded(), nullptr);
}
