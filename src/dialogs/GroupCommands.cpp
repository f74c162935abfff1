// Groups > Save Group...: the selected items composed into one picture for the "Custom"
// sheet.
#include "dialogs/GroupCommands.h"

#include "app/StageView.h"
#include "platform/CanvasWindow.h"
#include "plot/StageItem.h"

#include "dialogs/GroupSaveSheet.h"
#include "platform/Dialogs.h"

#include <QPainter>
#include <climits>

// The first pass gathers the selected items and the box around them; the second draws them into a
// picture of that size, in plot order, so later items cover earlier ones.
bool GroupCommands::saveGroup(const Plot &plot) {
    // Opposite extremes, so the first selected item sets all four edges.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    std::vector<InstrumentPtr> chosen;
    bool notes = false;
    for (const InstrumentPtr &item : plot.items) {
        if (!item || !item->selected)
            continue;
        chosen.push_back(item);
        left = std::min(left, item->left);
        top = std::min(top, item->top);
        right = std::max(right, item->left + item->width);
        bottom = std::max(bottom, item->top + item->height);
        notes = notes || item->label.contains(QStringLiteral("..."));
    }
    if (chosen.empty())
        return true; // the enabling pass offers the command only with a selection
    // Only a warning: the notes still go into the group.
    if (notes)
        Dialogs::message(
            CanvasWindow::widgetOf(StageView::existing()),
            QStringLiteral("It is not recommended to use any 'notes' in a group, as the text will "
                           "not be as sharp as it is in a 'note' when printing or exporting."));
    // Items spanning 10 to 50 and 30 to 80 across give a width of 70, the second drawn at x = 20.
    Picture newgroup(std::max(1, right - left), std::max(1, bottom - top));
    {
        // The block ends the painter before the sheet gets the picture.
        QPainter g(&newgroup.edit());
        for (const InstrumentPtr &item : chosen) {
            Picture p = item->p;
            p.setTransparent(1);
            p.drawOn(g, item->left - left, item->top - top);
        }
    }
    GroupSaveSheet::instance().showFor(newgroup);
    return true;
}
