/*
 * Ties a menu entry to one path: the enabling and the choosing both go through File(), which asks
 * anew whether the path is a file, so one that goes or comes back is noticed.
 */
#include "app/RecentItemsMenuItem.h"

#include "app/App.h"
#include "platform/FileNames.h"

#include <QFileInfo>

RecentItemsMenuItem::RecentItemsMenuItem(const QString &file)
    : MenuItem(QString(), escapeCaption(QFileInfo(file).fileName())),
      alias_(file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath()) {
    EnableMenu = [this](MenuItem &self) {
        const QString f = File();
        if (!f.isEmpty()) {
            self.setText(escapeCaption(QFileInfo(f).fileName()));
            self.setEnabled(true);
        } else {
            // The text is left alone, so a greyed entry keeps the name it last showed.
            self.setEnabled(false);
        }
    };
    Action = [this] {
        const QString f = File();
        if (!f.isEmpty())
            theApp().Event_OpenDocument(f);
        return false;
    };
}

QString RecentItemsMenuItem::File() const {
    return !alias_.isEmpty() && FileNames::isFile(alias_) ? alias_ : QString();
}
