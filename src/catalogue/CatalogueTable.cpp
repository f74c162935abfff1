/*
 * Answers name lookups from hash tables built once, at the first lookup, out of the compiled-in
 * rows. File and accessor names must match exactly, while view keys are case-folded both when
 * stored and when sought.
 */
#include "catalogue/CatalogueTable.h"

#include <QHash>

namespace {
struct Index {
    QHash<QString, int> byFile;
    QHash<QString, int> byAccessor;
    // The values point into the spans that viewRows returns, so those rows must stay in place for
    // the whole run.
    QHash<QString, const ViewRow *> viewByKey; // keys case-folded

    Index() {
        const auto rows = catalogueRows();
        byFile.reserve(rows.size());
        byAccessor.reserve(rows.size());
        for (int i = 0; i < int(rows.size()); ++i) {
            byFile.insert(QString::fromUtf8(rows[i].file), i);
            byAccessor.insert(QString::fromUtf8(rows[i].accessor), i);
        }
        // QHash::insert replaces an equal key, so a key listed for both threads would resolve to
        // B's row.
        for (ViewThread t : {ViewThread::A, ViewThread::B})
            for (const ViewRow &row : viewRows(t))
                viewByKey.insert(QString::fromUtf8(row.key).toCaseFolded(), &row);
    }
};

const Index &index() {
    static const Index idx;
    return idx;
}
} // namespace

QString CatalogueTable::accessorName(const QString &fileName) {
    QString stem = fileName.endsWith(QLatin1String(".png")) ? fileName.chopped(4) : fileName;
    for (QChar &c : stem) {
        // Only ASCII letters, digits and the underscore stay: "Straight_VocalR .png" loses its
        // ending, then its space is replaced, giving "pic_Straight_VocalR_".
        const bool keep =
            (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_';
        if (!keep)
            c = u'_';
    }
    return QStringLiteral("pic_") + stem;
}

int CatalogueTable::indexOfFile(const QString &fileName) {
    return index().byFile.value(fileName, -1);
}

int CatalogueTable::indexOfAccessor(const QString &accessor) {
    return index().byAccessor.value(accessor, -1);
}

const ViewRow *CatalogueTable::findView(const QString &key) {
    return index().viewByKey.value(key.toCaseFolded(), nullptr);
}
