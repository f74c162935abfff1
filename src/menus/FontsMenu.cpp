/*
 * Rebuilds the Fonts menu from the installed families: the names are cleaned, made unique and
 * sorted, then each becomes an item whose action hands its family to the caller's callback.
 */
#include "menus/FontsMenu.h"

#include "menus/MenuBar.h"

#include <QFontDatabase>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

QStringList plainFontFamilies(const QStringList &families) {
    // The foundry the font system appends in brackets, spaces and all.
    static const QRegularExpression foundry(QStringLiteral("\\s*\\[[^\\]]*\\]\\s*$"));
    QStringList plain;
    QSet<QString> seen;
    for (const QString &family : families) {
        // "Courier [X]" and "courier" both give the key "courier", so one entry stays, spelled as
        // the first was.
        const QString name = QString(family).remove(foundry).trimmed();
        if (name.isEmpty() || seen.contains(name.toCaseFolded()))
            continue;
        seen.insert(name.toCaseFolded());
        plain.append(name);
    }
    std::sort(plain.begin(), plain.end(), [](const QString &a, const QString &b) {
        const int c = QString::compare(a, b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return plain;
}

QStringList plainFontFamilies() {
    return plainFontFamilies(QFontDatabase::families());
}

void fillFontsMenu(std::function<void(const QString &)> onChoose) {
    MenuItem *fonts = MenuBar::instance().fontsMenu();
    // Emptied first, so that filling the menu again doesn't double its entries.
    while (fonts->Count() > 0)
        fonts->Remove(fonts->Count() - 1);
    for (const QString &family : plainFontFamilies()) {
        auto entry = std::make_unique<MenuItem>(QStringLiteral("AddFont"), escapeCaption(family));
        // The entries share one item name, so the family is told apart by this action alone; it
        // holds copies because it runs after this function returns.
        entry->Action = [onChoose, family] {
            if (onChoose)
                onChoose(family);
            return true;
        };
        fonts->Append(std::move(entry));
    }
}
