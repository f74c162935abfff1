#include "menus/MenuTable.h"

#include "menus/EmbeddedTables.h"
#include "menus/Tsv.h"

bool MenuRow::hasNote(const QString &note) const {
    const QStringList parts = notes.split(QStringLiteral("; "));
    return parts.contains(note);
}

const std::vector<MenuRow> &menuRows() {
    static const std::vector<MenuRow> rows = [] {
        const Tsv t(QString::fromUtf8(EmbeddedTables::menusTsv()));
        std::vector<MenuRow> out;
        out.reserve(size_t(t.rowCount()));
        for (int i = 0; i < t.rowCount(); ++i) {
            MenuRow r;
            r.name = t.field(i, QStringLiteral("name"));
            r.caption = t.field(i, QStringLiteral("caption"));
            r.parent = t.field(i, QStringLiteral("parent"));
            r.kind = t.field(i, QStringLiteral("kind"));
            r.shortcut = t.field(i, QStringLiteral("shortcut"));
            r.autoEnable = t.field(i, QStringLiteral("auto_enable")) == QLatin1String("yes");
            r.notes = t.field(i, QStringLiteral("notes"));
            out.push_back(std::move(r));
        }
        return out;
    }();
    return rows;
}

const std::vector<HandlerRow> &handlerRows() {
    static const std::vector<HandlerRow> rows = [] {
        const Tsv t(QString::fromUtf8(EmbeddedTables::handlersTsv()));
        std::vector<HandlerRow> out;
        for (int i = 0; i < t.rowCount(); ++i)
            out.push_back({t.field(i, QStringLiteral("owner")), t.field(i, QStringLiteral("item_name"))});
        return out;
    }();
    return rows;
}
