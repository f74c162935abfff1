#pragma once
// Check marks of the menu items, set by the handlers that change what they show.
// (Enabled state belongs to the one enabling pass.)
#include "menus/MenuBar1.h"

namespace MenuMarks {
inline void setChecked(const char *name, bool on) {
    if (MenuItem *item = MenuBar1::instance().byName(QString::fromLatin1(name)))
        item->setChecked(on);
}
inline bool checked(const char *name) {
    const MenuItem *item = MenuBar1::instance().byName(QString::fromLatin1(name));
    return item && item->Checked();
}
} // namespace MenuMarks
