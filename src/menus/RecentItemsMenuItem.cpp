/*
 * Builds menu entries that check their file on disk again whenever they are enabled or chosen, and
 * swaps a submenu's old entries for a new list.
 */
#include "menus/RecentItemsMenuItem.h"

#include "platform/FileNames.h"

#include <QFileInfo>

RecentItemsMenuItem::RecentItemsMenuItem(const QString &file, std::function<void(const QString &)> open)
    : MenuItem(QString(), escapeCaption(FileNames::display(QFileInfo(file).fileName()))),
      alias_(file.isEmpty() ? QString() : QFileInfo(file).absoluteFilePath()), open_(std::move(open)) {
    // A file that has come back re-enables its entry; a missing one leaves the last caption
    // standing.
    EnableMenu = [this](MenuItem &self) {
        const QString f = File();
        if (!f.isEmpty()) {
            self.setText(escapeCaption(FileNames::display(QFileInfo(f).fileName())));
            self.setEnabled(true);
        } else {
            self.setEnabled(false);
        }
    };
    Action = [this] {
        const QString f = File();
        if (!f.isEmpty() && open_)
            open_(f);
        return false;
    };
}

QString RecentItemsMenuItem::File() const {
    return !alias_.isEmpty() && FileNames::isFile(alias_) ? alias_ : QString();
}

// With 5 items, indexes 2, 1 and 0 go, from the end so that no removal shifts one still due; with
// two or fewer, none goes.
void showRecentFiles(MenuItem &submenu, const QStringList &paths,
                     const std::function<void(const QString &)> &open) {
    // The separator and Clear Menu stay at the bottom.
    for (int i = submenu.Count() - 3; i >= 0; --i)
        submenu.Remove(i);
    for (int i = 0; i < paths.size(); ++i)
        submenu.Insert(i, std::make_unique<RecentItemsMenuItem>(paths[i], open));
}
