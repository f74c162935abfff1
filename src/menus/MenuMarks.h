#pragma once
// Check marks of the menu items, set by the handlers that change what they show.
// (Enabled state belongs to the one enabling pass.)
#include "menus/MenuBar.h"
#include "plot/Plot.h"

namespace MenuMarks {
inline void setChecked(const char *name, bool on) {
    if (MenuItem *item = MenuBar::instance().byName(QString::fromLatin1(name)))
        item->setChecked(on);
}
inline bool checked(const char *name) {
    const MenuItem *item = MenuBar::instance().byName(QString::fromLatin1(name));
    return item && item->Checked();
}

// The Legs items and the count of the strip each builds (the item's caption plus one).
struct LegsRow {
    const char *item;
    int count;
};
inline constexpr LegsRow kLegs[] = {{"LegsThree", 4}, {"Legsfour", 5}, {"Legsfive", 6}, {"Legssix", 7}};

// The Legs items show the strip in use: the one of its count ticked, none without legs.
inline void markLegs(const Plot &plot) {
    for (const LegsRow &row : kLegs)
        setChecked(row.item, !plot.rightLegs.isNull() && plot.legCount == row.count);
}
// The Curtain and Legs items show the plot's dressing.
inline void markDressing(const Plot &plot) {
    setChecked("CurtainBackdrop", plot.hasCurtain);
    setChecked("CurtainWings", plot.hasWings);
    markLegs(plot);
}
} // namespace MenuMarks
