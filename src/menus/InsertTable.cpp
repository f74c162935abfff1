/*
 * Parses the embedded insert table into rows on the first call of insertRows() and hands every
 * later caller the same list.
 */
#include "menus/InsertTable.h"

#include "menus/EmbeddedTables.h"
#include "menus/Tsv.h"

#include <stdexcept>

namespace {
// The match is exact and case-sensitive, so "Plain" or an empty word throws as well.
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
    // If a bad row throws, the static stays uninitialised and the next call parses again.
    static const std::vector<InsertRow> rows = [] {
        const Tsv t(EmbeddedTables::insertsTsv());
        std::vector<InsertRow> out;
        out.reserve(size_t(t.rowCount()));
        const int menuItem = t.column(QStringLiteral("menu_item")), under = t.column(QStringLiteral("under")),
                  label = t.column(QStringLiteral("label")),
                  pictureFile = t.column(QStringLiteral("picture_file")),
                  viewsWord = t.column(QStringLiteral("views_word")), kind = t.column(QStringLiteral("kind"));
        // The values follow InsertRow's member order; the first five are all strings, so a swap
        // would still compile.
        for (int i = 0; i < t.rowCount(); ++i)
            out.push_back({t.field(i, menuItem), t.field(i, under), t.field(i, label),
                           t.field(i, pictureFile), t.field(i, viewsWord), insertKindOf(t.field(i, kind))});
        return out;
    }();
    return rows;
}
