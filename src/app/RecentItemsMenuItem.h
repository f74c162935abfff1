#pragma once
// One Open Recent entry: remembers its file (the absolute path is its save info), shows
// the file's current name, greys itself out when the file is gone, and opens it when chosen.
#include "menus/MenuBar1.h"

#include <QString>

class RecentItemsMenuItem : public MenuItem {
public:
    explicit RecentItemsMenuItem(const QString &file);
    // The file the entry stands for, or empty when it can no longer be found.
    QString File() const;
    const QString &alias() const { return alias_; }

private:
    QString alias_;
};
