#pragma once
// The plot's pictures counted against the plot's pixel budget, for the commands that add a
// picture to it (Paste, Import). Every picture a saved plot could hold is counted, so a plot
// that these commands let grow always opens again. Header-only: the stage's and the library's
// commands use it without linking the document writer.
#include "app/Globals.h"
#include "platform/PictureBlob.h"
#include "stage/StageWindow.h"

namespace Doc {

// The budget already holding the plot's pictures.
inline PictureBlob::PixelBudget plotPixels(const StageWindow &w) {
    PictureBlob::PixelBudget budget;
    for (const InstrumentPtr &item : G.stage_items)
        if (item)
            budget.add(item->p);
    for (const Picture *p : {&w.legpic_r, &w.thestage, &w.thestage_w})
        budget.add(*p);
    for (const Picture &page : w.big_pix)
        budget.add(page);
    return budget;
}

// The message for a picture that would take the plot beyond its budget; `what` names it
// ("The picture on the clipboard").
inline QString overBudgetMessage(const QString &what) {
    return QStringLiteral("%1 is too large to add to this plot: its pictures would take more than %2.")
        .arg(what, PictureBlob::budgetInWords());
}

} // namespace Doc
