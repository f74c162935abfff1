#include "menus/FontsMenu.h"

#include "menus/MenuBar1.h"

#include <QFontDatabase>
#include <QStringList>

void fillFontsMenu(std::function<void(const QString &)> onChoose) {
    MenuItem *fonts = MenuBar1::instance().fontsMenu();
    while (fonts->Count() > 0)
        fonts->Remove(fonts->Count() - 1);
    for (const QString &family : QFontDatabase::families()) {
        auto entry = std::make_unique<MenuItem>(QStringLiteral("AddFont"), escapeCaption(family));
        entry->Action = [onChoose, family] {
            if (onChoose)
                onChoose(family);
            return true;
        };
        fonts->Append(std::move(entry));
    }
}
