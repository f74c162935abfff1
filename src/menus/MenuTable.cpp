/*
 * Turns the embedded menu and handler tables into typed rows, and folds item names into the keys
 * they are looked up by. Each table is parsed on the first call for it and kept in a
 * function-local static, so later calls return the same vector. A cell with an unknown kind or
 * flag throws out of that first call; nothing is then kept, and the next call parses again.
 */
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

// Matches exactly: "Yes" or an empty cell throws, and the column name goes into the message to
// help find the bad cell.
bool yesNo(const QString &word, const char *column) {
    if (word == QLatin1String("yes"))
        return true;
    if (word == QLatin1String("no"))
        return false;
    throw std::invalid_argument(std::string("table column ") + column + ": \"" + word.toStdString() +
                                "\" is neither yes nor no");
}

// Lookups match only if both sides pass through here: "FileOpenRecent" and "fileopenrecent" both
// give "fileopenrecent".
QString nameKey(const QString &name) {
    const char16_t *chars = reinterpret_cast<const char16_t *>(name.constData());
    const qsizetype n = name.size();
    qsizetype firstUpper = -1;
    for (qsizetype i = 0; i < n; ++i) {
        // One non-ASCII character sends the whole name to Qt's Unicode folding, since the loop
        // below shifts only A to Z.
        if (chars[i] >= 0x80)
            return name.toCaseFolded();
        if (firstUpper < 0 && chars[i] >= u'A' && chars[i] <= u'Z')
            firstUpper = i;
    }
    // Already lower case: the returned QString shares the name's data, so nothing is allocated.
    if (firstUpper < 0)
        return name;
    QString key = name;
    // data() detaches the copy, so writing through it leaves the caller's name unchanged.
    QChar *out = key.data();
    for (qsizetype i = firstUpper; i < n; ++i)
        if (out[i].unicode() >= u'A' && out[i].unicode() <= u'Z')
            out[i] = QChar(char16_t(out[i].unicode() + (u'a' - u'A')));
    return key;
}

const std::vector<MenuRow> &menuRows() {
    static const std::vector<MenuRow> rows = [] {
        // Read row by row into the rows kept: the table is read before the first paint, and a
        // copy of it held whole on the way would cost the start its time and memory.
        TsvReader t(EmbeddedTables::menusTsv());
        std::vector<MenuRow> out;
        const int name = t.column(QStringLiteral("name")), caption = t.column(QStringLiteral("caption")),
                  parent = t.column(QStringLiteral("parent")), kind = t.column(QStringLiteral("kind")),
                  shortcut = t.column(QStringLiteral("shortcut")),
                  autoEnable = t.column(QStringLiteral("auto_enable")),
                  hidden = t.column(QStringLiteral("hidden")),
                  checkMark = t.column(QStringLiteral("check_mark")),
                  notes = t.column(QStringLiteral("notes"));
        while (t.next()) {
            // The reference holds only for this pass, as the next emplace_back may move the rows.
            MenuRow &r = out.emplace_back();
            r.name = t.field(name);
            r.caption = t.field(caption);
            r.parent = t.field(parent);
            r.kind = menuKindOf(t.field(kind));
            r.shortcut = t.field(shortcut);
            r.autoEnable = yesNo(t.field(autoEnable), "auto_enable");
            r.hidden = yesNo(t.field(hidden), "hidden");
            r.checkMark = yesNo(t.field(checkMark), "check_mark");
            r.notes = t.field(notes);
        }
        return out;
    }();
    return rows;
}

const std::vector<HandlerRow> &handlerRows() {
    static const std::vector<HandlerRow> rows = [] {
        const Tsv t(EmbeddedTables::handlersTsv());
        std::vector<HandlerRow> out;
        // The row count is known here because this table is read whole, unlike the menu table.
        out.reserve(size_t(t.rowCount()));
        const int owner = t.column(QStringLiteral("owner")), itemName = t.column(QStringLiteral("item_name"));
        for (int i = 0; i < t.rowCount(); ++i)
            out.push_back({t.field(i, owner), t.field(i, itemName)});
        return out;
    }();
    return rows;
}
