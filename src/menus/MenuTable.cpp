#include "menus/MenuTable.h"

#include "menus/EmbeddedTables.h"
#include "menus/Tsv.h"

#include <stdexcept>

MenuKind menuKindOf(const QString &word) {
    static const struct {
        const char *word;
        MenuKind kind;
    } kWords[] = {{"top", MenuKind::Top},
                  {"separator", MenuKind::Separator},
                  {"head", MenuKind::Head},
                  {"runtime-head", MenuKind::RuntimeHead},
                  {"leaf", MenuKind::Leaf}};
    for (const auto &w : kWords)
        if (word == QLatin1String(w.word))
            return w.kind;
    throw std::invalid_argument("menu table: unknown kind \"" + word.toStdString() + "\"");
}

bool yesNo(const QString &word, const char *column) {
    if (word == QLatin1String("yes"))
        return true;
    if (word == QLatin1String("no"))
        return false;
    throw std::invalid_argument(std::string("table column ") + column + ": \"" + word.toStdString() +
                                "\" is neither yes nor no");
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
            r.kind = menuKindOf(t.field(i, QStringLiteral("kind")));
            r.shortcut = t.field(i, QStringLiteral("shortcut"));
            r.autoEnable = yesNo(t.field(i, QStringLiteral("auto_enable")), "auto_enable");
            r.hidden = yesNo(t.field(i, QStringLiteral("hidden")), "hidden");
            r.checkMark = yesNo(t.field(i, QStringLiteral("check_mark")), "check_mark");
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
