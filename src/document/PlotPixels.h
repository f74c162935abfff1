#pragma once
// The plot's pictures counted against the plot's pixel budget, for the commands that add a
// picture to it or make one larger (Paste, Import, a floor, a resize). Every picture a saved plot
// could hold is counted, so a plot that these commands let grow always opens again. Header-only:
// the stage's and the library's commands use it without linking the document writer.
#include "platform/PictureBlob.h"
#include "plot/Plot.h"
#include "plot/StageItem.h"

namespace Doc {

// The budget already holding the plot's pictures: all of them, or all but the one picture
// (`replaced`, an item's) or the floor (`floorReplaced`) that a command is about to replace.
inline PictureBlob::PixelBudget plotPixels(const Plot &plot, const Picture *replaced = nullptr,
                                           bool floorReplaced = false) {
    PictureBlob::PixelBudget budget;
    for (const InstrumentPtr &item : plot.items)
        if (item && &item->p != replaced)
            budget.add(item->p);
    budget.add(plot.rightLegs);
    if (!floorReplaced) {
        budget.add(plot.floor);
        budget.add(plot.floorWithCurtain);
    }
    for (const Picture &page : plot.listPages)
        budget.add(page);
    return budget;
}

// Whether a picture of `size`, not made yet, fits beside the pictures `budget` holds.
inline bool fits(PictureBlob::PixelBudget budget, QSize size) {
    constexpr qint64 kNotMadeYet = -1; // a key no picture has
    return size.width() >= 0 && size.height() >= 0 &&
           budget.admit(kNotMadeYet, qint64(size.width()) * size.height());
}

// Whether a floor of `size` fits in the plot in place of the floor in use.
inline bool floorFits(const Plot &plot, QSize size) {
    return fits(plotPixels(plot, nullptr, true), size);
}

// The message for a picture that would take the plot beyond its budget; `what` names it
// ("The picture on the clipboard").
inline QString overBudgetMessage(const QString &what) {
    return QStringLiteral("%1 is too large to add to this plot: its pictures would take more than %2.")
        .arg(what, PictureBlob::budgetInWords());
}

} // namespace Doc
