// The library's entries when chosen, and keeping a custom group.
#include "library/Library.h"

#include "app/App.h"
#include "app/Globals.h"
#include "app/PrefsStore.h"
#include "dialogs/ImportDeleteDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageRemoveSheet.h"
#include "document/PlotPixels.h"
#include "insert/LoadInWindow.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/LibraryStreams.h"
#include "library/StageFloors.h"
#include "platform/Dialogs.h"
#include "platform/PictureBlob.h"
#include "plot/Dressing.h"
#include "plot/StageView.h"

#include <QLabel>

namespace Library {

bool samePicture(const Picture &a, const Picture &b) {
    if (a.isNull() || b.isNull())
        return false;
    // A floor read back from a plot is the library's floor when its pixels are.
    return a.image().cacheKey() == b.image().cacheKey() ||
           (a.image().size() == b.image().size() && Picture::opaque(a.image()) == Picture::opaque(b.image()));
}

void chooseStage(const QString &name) {
    App &app = theApp();
    StageView &w = StageView::instance();
    const int found = LibraryNames::indexOf(app.stagecall, name);
    const Picture chosen =
        found > 0 && size_t(found) < G.stage_pics.size() ? G.stage_pics[size_t(found)] : Picture();
    // Beyond the plot's pixel budget the plot, once saved, could not be opened again: the floor
    // in use stays.
    if (!chosen.isNull() && !Doc::floorFits(w.plot, chosen.image().size())) {
        Dialogs::message(&w.widget(),
                         Doc::overBudgetMessage(QStringLiteral("The stage floor \u201C%1\u201D").arg(name)));
        return;
    }
    w.showBackdrop(Picture());
    w.plot.backdrop = Picture();
    if (w.plot.hasCurtain)
        Dressing::undress(w.plot, w);
    Picture floor;
    for (int i = 1; i < app.stagecall.size(); ++i) {
        if (!LibraryNames::same(app.stagecall[i], name))
            continue;
        floor = G.stage_pics[size_t(i)];
        const QString spec = i < app.spex.size() ? app.spex[i] : QString();
        const int plus = spec.indexOf(QLatin1Char('+'));
        if (plus >= 0) {
            Plot::current().floorSizeWidth = spec.left(plus);
            Plot::current().floorSizeDepth = spec.mid(plus + 1);
            Plot::current().floorSizeMetric = StageFloors::unitOf(
                floor.image().size(), Plot::current().floorSizeWidth, Plot::current().floorSizeDepth);
            break;
        }
    }
    if (!floor.isNull()) {
        const int B = G.band_height;
        const int W = std::max(w.canvasSize().width(), floor.width());
        const int H = std::max(w.canvasSize().height(), floor.height() + B);
        if (W != w.canvasSize().width() || H != w.canvasSize().height())
            w.setStageSize(W, H);
        w.plot.floor = floor;
    }
    if (!w.plot.floor.isNull()) {
        w.plot.hasFloor = true;
        Linewindow &chooser = Linewindow::instance();
        chooser.get = true;
        chooser.ShowWithin();
    }
}

void chooseStageRemoval(const QString &name) {
    const App &app = theApp();
    const int i = LibraryNames::indexOf(app.stagecall, name);
    const StageView *w = StageView::existing();
    const bool onCanvas =
        i > 0 && w && size_t(i) < G.stage_pics.size() && samePicture(w->plot.floor, G.stage_pics[size_t(i)]);
    Xthestage &sheet = Xthestage::instance();
    sheet.setUp(name, onCanvas);
    sheet.ShowModalWithin();
}

std::optional<Picture> storedPicture(const QString &name) {
    const auto bytes = PrefsStore::read(name);
    if (!bytes)
        return std::nullopt;
    try {
        return LibraryStreams::readPictureEntry(*bytes);
    } catch (const StreamError &) {
        return std::nullopt;
    }
}

std::optional<Picture> placeablePicture(const QString &name) {
    std::optional<Picture> pic = storedPicture(name);
    StageView &w = StageView::instance();
    if (pic && !Doc::plotPixels(w.plot).admit(*pic)) {
        Dialogs::message(&w.widget(),
                         Doc::overBudgetMessage(QStringLiteral("The picture \u201C%1\u201D").arg(name)));
        return std::nullopt;
    }
    return pic;
}

void armImport(const QString &name) {
    const std::optional<Picture> pic = placeablePicture(name);
    if (!pic)
        return;
    LoadInWindow::instance();
    // Arming changes nothing in the plot: the placing click marks it changed.
    G.arm(Armed::Import, *pic, name);
}

void askDelete(const QString &name, int index, const QString &kind) {
    askdeletewindow::instance().arm(name, index, kind);
}

void saveGroup(const Picture &pic, const QString &name) {
    using LibraryMenus::Entry;
    if (!LibraryMenus::menu(Entry::Group) || !LibraryMenus::menu(Entry::GroupDelete))
        return;
    App &app = theApp();
    app.hasgroup = true;
    app.nfile.append(name);
    LibraryMenus::insert(Entry::Group, name);
    LibraryMenus::insert(Entry::GroupDelete, name);
    // The entry stream first, then the list; a new name was chosen by the user, so a damaged
    // store is set aside for it.
    if (!PrefsStore::writeAll({{name, LibraryStreams::pictureEntry(PictureBlob::encode(pic))},
                               {QStringLiteral("groupfile"), LibraryStreams::listBytes(app.hasgroup, app.nfile)}},
                              {}, true))
        PrefsStore::reportWriteFailure(
            StageView::existingWidget(),
            QStringLiteral("The group \"%1\" is in the Groups menu until you quit, "
                           "but it could not be saved for later.")
                .arg(name));
}

} // namespace Library
