#include "stage/ItemResize.h"

#include "app/App.h"
#include "document/PlotPixels.h"
#include "platform/Dialogs.h"
#include "stage/EditPictures.h"

#include <algorithm>

namespace ItemResize {

ItemEdits::PictureSources sources() {
    ItemEdits::PictureSources sources;
    sources.imported = [](const QString &label) -> std::optional<Picture> {
        const App *app = App::instance();
        if (!app)
            return std::nullopt;
        const qsizetype last = std::min<qsizetype>(app->impname.size(), qsizetype(app->imports.size()));
        for (qsizetype i = 1; i < last; ++i) {
            if (app->impname.at(i).compare(label, Qt::CaseInsensitive) == 0 &&
                !app->imports[std::size_t(i)].isNull())
                return EditPictures::copyOf(app->imports[std::size_t(i)]);
        }
        return std::nullopt;
    };
    sources.view = EditPictures::viewPicture;
    return sources;
}

bool fits(const Plot &plot, const instrument &item, QSize size, QWidget *parent) {
    if (Doc::fits(Doc::plotPixels(plot, &item.p), size))
        return true;
    Dialogs::message(parent,
                     QStringLiteral("The item cannot be made this large: the plot\u2019s pictures would take "
                                    "more than %1.")
                         .arg(PictureBlob::budgetInWords()));
    return false;
}

} // namespace ItemResize
