#pragma once
// The File menu's "Open Recent" submenu as a view of the Open Recent list: one entry a file,
// above the separator and Clear Menu. An entry remembers its file (the absolute path is its save
// info), shows the file's current name, greys itself out when the file is gone, and hands the
// file on when chosen.
#include "menus/MenuBar.h"

#include <QString>
#include <QStringList>
#include <functional>

class RecentItemsMenuItem : public MenuItem {
  public:
    RecentItemsMenuItem(const QString &file, std::function<void(const QString &)> open);
    // The file the entry stands for, or empty when it can no longer be found.
    QString File() const;
    const QString &alias() const { return alias_; }

  private:
    QString alias_;
    std::function<void(const QString &)> open_;
};

// Shows `paths` (newest first) as the entries of the Open Recent submenu in place of those it
// showed; choosing one hands its file to `open`.
void showRecentFiles(MenuItem &submenu, const QStringList &paths,
                     const std::function<void(const QString &)> &open);
