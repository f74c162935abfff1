// Default Size: selected items (and items showing the resize grip) get their picture back at
// the size of its source: the catalogue view, the user's import, or the riser picture kept
// when the riser was made. Mirroring and rotation are applied again and a rotated picture is
// trimmed of the white margin that turning leaves. The top-left corner stays where it is.
// The items rebuilt together are one step for Undo.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "menus/CommandDispatch.h"
#include "platform/ImageKit.h"
#include "stage/EditPictures.h"

#include <optional>

namespace {

using EditPictures::copyOf;
using EditPictures::rotatedAndTrimmed;
using EditPictures::viewPicture;

// Reduced to 0.8 of its size and sharpened, as new items are reduced for a small stage.
Picture reducedForStage(const Picture &src) {
    const int w = std::max(1, toInt32(src.width() * 0.8));
    const int h = std::max(1, toInt32(src.height() * 0.8));
    ImageKit kit(src);
    kit.scale(w, h);
    kit.sharpen(0.0, 1.0);
    return kit.CopyPicture();
}

} // namespace

bool StageWindow::EditDefaultSize_Action() {
    auto &items = Plot::current().items;
    std::vector<InstrumentPtr> touched;
    for (const InstrumentPtr &item : items)
        if (item && !item->ineligible && (item->selected || item->toresize))
            touched.push_back(item);
    const EditHistory::States before = EditHistory::current().statesOf(touched);
    for (std::size_t n = 0; n < items.size(); ++n) {
        const InstrumentPtr item = items[n];
        if (!item || item->ineligible || !(item->selected || item->toresize))
            continue;
        const QString key = labelKey(item->nom);

        if (item->imported) {
            // The last import of that name wins; with none the item keeps its picture.
            const App *app = App::instance();
            std::optional<Picture> source;
            if (app) {
                const qsizetype last =
                    std::min<qsizetype>(app->impname.size(), qsizetype(app->imports.size()));
                for (qsizetype k = 1; k < last; ++k)
                    if (app->impname.at(k).compare(key, Qt::CaseInsensitive) == 0)
                        source = app->imports[std::size_t(k)];
            }
            if (source && !source->isNull()) {
                if (item->reversed)
                    source = Reverse_it(*source);
                if (item->rotated)
                    item->p = rotatedAndTrimmed(*source, item->reversed ? -item->r_angle : item->r_angle);
                else
                    item->p = *source;
            }
        } else if (item->rotated && !item->riser) {
            if (std::optional<Picture> source = viewPicture(key)) {
                Picture src = item->reversed ? Reverse_it(*source) : *source;
                if (G.scale_to_stage)
                    src = reducedForStage(src);
                item->p = rotatedAndTrimmed(src, item->r_angle);
            }
        } else if (item->riser) {
            std::optional<Picture> source;
            const qsizetype last =
                std::min<qsizetype>(plot.riserNames.size(), qsizetype(plot.riserPictures.size()));
            for (qsizetype r = 0; r < last; ++r)
                if (plot.riserNames.at(r).compare(item->nom, Qt::CaseInsensitive) == 0)
                    source = plot.riserPictures[std::size_t(r)];
            if (source && !source->isNull()) {
                if (item->rotated)
                    item->p = rotatedAndTrimmed(*source, item->reversed ? -item->r_angle : item->r_angle);
                else if (item->reversed)
                    item->p = Reverse_it(*source);
                else
                    item->p = copyOf(*source);
            }
        } else if (std::optional<Picture> source = viewPicture(key)) {
            item->p = item->reversed ? Reverse_it(*source) : *source;
        }

        item->width = item->p.width();
        item->height = item->p.height();
        // Shown again with its frame, and with its grip when it had one.
        item->selected = true;
        item->resized = false;
    }
    EditHistory::current().recordChanges(before);
    Canvas1->update();
    CommandDispatch::requestEnable();
    return true;
}
