/*
 * Supplies a resize with its picture lookups, as two callbacks, and with a check of the new size
 * against the pixel budget.
 */
#include "stage/ItemResize.h"

#include "catalogue/ViewDictionary.h"
#include "document/PlotPixels.h"
#include "platform/Dialogs.h"
#include "plot/ItemPictures.h"
#include "stage/ProgramHooks.h"

#include <algorithm>

namespace ItemResize {

ItemEdits::PictureSources sources() {
    ItemEdits::PictureSources sources;
    sources.imported = [](const QString &label) -> std::optional<Picture> {
        // Null imports are passed over, so a later one of the same label can still serve; nullopt
        // means none held a picture.
        for (const Picture &imported : ProgramHooks::importsOf(label))
            if (!imported.isNull())
                return ItemPictures::copyOf(imported);
        return std::nullopt;
    };
    sources.view = ViewDictionary::viewPicture;
    return sources;
}

bool fits(const Plot &plot, const StageItem &item, QSize size, QWidget *parent) {
    if (Doc::fits(Doc::plotPixels(plot, &item.p), size))
        return true;
    // Only a refusal reaches the message; the item is const here, so the caller must act on false.
    Dialogs::message(parent,
                     QStringLiteral("The item cannot be made this large: the plot\u2019s pictures would take "
                                    "more than %1.")
                         .arg(PictureBlob::budgetInWords()));
    return false;
}

} // namespace ItemResize
