// Rebuilding an item's picture at the size the user dragged it to. The new picture is made
// from the item's source picture (its catalogue view or the user's import, rotated again for
// a rotated item), never stretched from what it shows, so repeated resizes lose nothing.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "document/PlotPixels.h"
#include "platform/Dialogs.h"
#include "platform/ImageKit.h"
#include "stage/EditPictures.h"

#include <algorithm>
#include <optional>

namespace {

using EditPictures::copyOf;
using EditPictures::rotatedAndTrimmed;
using EditPictures::viewPicture;

// The first import from index 1 up whose name equals the label and that holds a picture.
std::optional<Picture> importPicture(const QString &label) {
    const App *app = App::instance();
    if (!app)
        return std::nullopt;
    const qsizetype last = std::min<qsizetype>(app->impname.size(), qsizetype(app->imports.size()));
    for (qsizetype i = 1; i < last; ++i) {
        if (app->impname.at(i).compare(label, Qt::CaseInsensitive) == 0 &&
            !app->imports[std::size_t(i)].isNull())
            return copyOf(app->imports[std::size_t(i)]);
    }
    return std::nullopt;
}

} // namespace

bool StageWindow::resizeFits(const instrument &item) {
    if (Doc::fits(Doc::plotPixels(plot, &item.p), QSize(wid, hig)))
        return true;
    Dialogs::message(this,
                     QStringLiteral("The item cannot be made this large: the plot\u2019s pictures would take "
                                    "more than %1.")
                         .arg(PictureBlob::budgetInWords()));
    return false;
}

void StageWindow::do_scale() {
    if (pixindex < 0 || pixindex >= std::int32_t(Plot::current().items.size()) ||
        !Plot::current().items[std::size_t(pixindex)])
        return;
    instrument &item = *Plot::current().items[std::size_t(pixindex)];
    const QString base = labelKey(item.nom);
    item.width = wid;
    item.height = hig;

    std::optional<Picture> source;
    if (item.reversed) {
        source = item.p;
    } else if (item.imported) {
        source = importPicture(base);
        if (source && item.rotated)
            source = rotatedAndTrimmed(*source, item.r_angle);
    } else if (item.rotated && !item.isagroup) {
        source = viewPicture(base);
        if (source)
            source = rotatedAndTrimmed(*source, item.r_angle);
    } else if (item.isagroup || item.th) {
        source = item.p;
        item.width = item.p.width();
        item.height = item.p.height();
    } else {
        source = viewPicture(base);
    }
    if (!source || source->isNull())
        return;
    // A zero extent would make a picture that can never be seen or grabbed again.
    if (item.width < 1 || item.height < 1)
        return;

    ImageKit scaled(*source);
    scaled.scale(item.width, item.height);
    item.p = scaled.CopyPicture();
    // The item keeps its frame and grip so that it can be resized again at once; the
    // caller's repaint draws them.
    item.selected = true;
    item.toresize = true;
    item.resized = true;
}
