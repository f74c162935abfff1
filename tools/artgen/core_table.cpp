/*
 * Turns tab-separated text into items, one per data row, finding fields by column name so that
 * column order does not matter. Reading a file only fetches the bytes and hands them to the
 * parser. Failures come back as text in the result, and items read before a bad row stay in the
 * list, so check the error first.
 */
#include "core_table.h"

#include <QFile>
#include <QHash>
#include <QStringList>

namespace art {

TableResult parseTable(const QByteArray &bytes) {
    TableResult result;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    QHash<QString, int> column;
    int lineNo = 0;
    for (QString line : lines) {
        ++lineNo;
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('\t'));
        // An empty map means no header yet, so the first line that is neither blank nor a comment
        // names the columns.
        if (column.isEmpty()) {
            for (int i = 0; i < fields.size(); ++i)
                column.insert(fields[i], i);
            for (const char *name : {"file", "kind", "item_label", "view", "role", "category"}) {
                if (!column.contains(QLatin1String(name))) {
                    result.error = QStringLiteral("picture table: no column \"%1\"").arg(QLatin1String(name));
                    return result;
                }
            }
            continue;
        }
        // Short rows and absent optional columns, such as menu_caption and note, give an empty
        // string.
        auto field = [&](const char *name) {
            const int i = column.value(QLatin1String(name), -1);
            return i >= 0 && i < fields.size() ? fields[i] : QString();
        };
        Item item;
        item.file = field("file");
        if (item.file.isEmpty() || item.file.contains(QLatin1Char('/')) ||
            item.file.startsWith(QLatin1Char('.'))) {
            result.error =
                QStringLiteral("picture table line %1: bad file name \"%2\"").arg(lineNo).arg(item.file);
            return result;
        }
        item.kind = field("kind");
        // Keeps only the text before the first bar: "a|b" gives "a".
        item.label = field("item_label").section(QLatin1Char('|'), 0, 0);
        item.view = field("view");
        item.role = field("role");
        item.category = field("category");
        item.menu = field("menu_caption");
        item.note = field("note");
        result.items.push_back(item);
    }
    // A header with no rows below it is accepted and gives no items.
    if (column.isEmpty())
        result.error = QStringLiteral("picture table: empty");
    return result;
}

TableResult readTable(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        TableResult result;
        result.error = QStringLiteral("cannot read picture table %1: %2").arg(path, file.errorString());
        return result;
    }
    return parseTable(file.readAll());
}

} // namespace art
