// What the library's menu entries do when chosen.
#include "dialogs/LibraryChoices.h"

#include "app/Document.h"
#include "app/StageView.h"
#include "dialogs/ImportDeleteDialog.h"
#include "dialogs/StageAlignSheet.h"
#include "dialogs/StageRemoveSheet.h"
#include "document/PlotPixels.h"
#include "insert/LoadInWindow.h"
#include "library/Library.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/StageFloors.h"
#include "library/UserLibrary.h"
#include "menus/CommandDispatch.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"
#include "plot/EditHistory.h"

namespace LibraryChoices {

namespace {
// Turns a choice in the library's menus into its action. bind() installs one callback for all
// entries: it checks that the chosen name still exists, then hands over to one function per kind
// of entry. Stage choices work on the stage window's plot or open the removal sheet, imports and
// groups arm a picture on the document for a later placing click, and deletions go to a
// confirmation dialog. Names, pictures and size specs in the library are parallel lists matched by
// index, and the floor lookups here start from row 1.
LibraryNames::Kind kindOf(LibraryMenus::Entry entry) {
    using LibraryMenus::Entry;
    // No default: the two Group cases break out to the final return, which also gives the compiler
    // a value on every path.
    switch (entry) {
    case Entry::StageGet:
    case Entry::StageDelete:
        return LibraryNames::Kind::Stage;
    case Entry::Import:
    case Entry::ImportDelete:
        return LibraryNames::Kind::Import;
    case Entry::Group:
    case Entry::GroupDelete:
        break;
    }
    return LibraryNames::Kind::Group;
}
} // namespace

void bind(Document &document, const UserLibrary &library) {
    using LibraryMenus::Entry;
    // The callback keeps references to both objects, so they must outlive every menu choice. It
    // answers true when the entry is gone and after opening a group, false otherwise.
    LibraryMenus::setChooser([&document, &library](Entry kind, int index, const QString &name) {
        // Another copy of the program may have deleted the entry since its menu opened.
        if (!Library::stillThere(kindOf(kind), name, CanvasWindow::widgetOf(StageView::existing())))
            return true;
        switch (kind) {
        case Entry::StageGet:
            chooseStage(library, name);
            return false;
        case Entry::StageDelete:
            chooseStageRemoval(library, name);
            return false;
        case Entry::Import:
            armImport(document, name);
            return false;
        case Entry::ImportDelete:
            askDelete(name, index, QStringLiteral("import"));
            return false;
        case Entry::Group:
            openGroup(document, name);
            return true;
        case Entry::GroupDelete:
            askDelete(name, index, QStringLiteral("custom"));
            return false;
        }
        return false;
    });
}

void chooseStage(const UserLibrary &library, const QString &name) {
    StageView &w = StageView::instance();
    const int found = LibraryNames::indexOf(library.stageNames, name);
    // found > 0 rules out row 0 as well as a negative index; the null picture that results skips
    // the budget check.
    const Picture chosen = found > 0 && size_t(found) < library.stagePictures.size()
                               ? library.stagePictures[size_t(found)]
                               : Picture();
    // Beyond the plot's pixel budget the plot, once saved, could not be opened again: the floor
    // in use stays.
    if (!chosen.isNull() && !Doc::floorFits(w.plot, chosen.image().size())) {
        Dialogs::message(&CanvasWindow::of(w).widget(),
                         Doc::overBudgetMessage(QStringLiteral("The stage floor \u201C%1\u201D").arg(name)));
        return;
    }
    // Noted after the budget check and before the first change, so a refused floor leaves neither
    // an edit nor a half-changed plot.
    w.document.history.noteEdit();
    w.showBackdrop(Picture());
    w.plot.backdrop = Picture();
    if (w.plot.hasCurtain)
        w.undress();
    Picture floor;
    // The search stops at the first matching row whose spec holds a '+'. A match without one still
    // supplies its picture, but the loop goes on.
    for (int i = 1; i < library.stageNames.size(); ++i) {
        if (!LibraryNames::same(library.stageNames[i], name))
            continue;
        floor = library.stagePictures[size_t(i)];
        const QString spec = i < library.stageSpecs.size() ? library.stageSpecs[i] : QString();
        // The spec is width, '+', depth: "40+30" has its plus at 2, so left(2) gives "40" and
        // mid(3) gives "30".
        const int plus = spec.indexOf(QLatin1Char('+'));
        if (plus >= 0) {
            w.plot.floorSizeWidth = spec.left(plus);
            w.plot.floorSizeDepth = spec.mid(plus + 1);
            w.plot.floorSizeMetric = StageFloors::unitOf(floor.image().size(), w.plot.floorSizeWidth,
                                                         w.plot.floorSizeDepth, w.prefs.metric);
            break;
        }
    }
    if (!floor.isNull()) {
        // The stage only grows, and the band's height is added to the floor's. With a canvas of
        // 800 x 600, a floor of 900 x 580 and a band of 40, W is 900 and H is max(600, 620) = 620.
        const int B = w.plot.bandHeight();
        const int W = std::max(w.canvasSize().width(), floor.width());
        const int H = std::max(w.canvasSize().height(), floor.height() + B);
        if (W != w.canvasSize().width() || H != w.canvasSize().height())
            w.setStageSize(W, H);
        w.plot.floor = floor;
    }
    // This tests the plot's floor, not the picture just looked up, so a floor already in the plot
    // also leads to the alignment chooser.
    if (!w.plot.floor.isNull()) {
        w.plot.hasFloor = true;
        StageAlignSheet &chooser = StageAlignSheet::instance();
        chooser.get = true;
        chooser.ShowWithin();
    }
}

void chooseStageRemoval(const UserLibrary &library, const QString &name) {
    const int i = LibraryNames::indexOf(library.stageNames, name);
    const StageView *w = StageView::existing();
    // Whether the floor is in use is judged by comparing pictures, not names, and only when a
    // stage window exists; asking for existing() avoids opening one just for this.
    const bool onCanvas = i > 0 && w && size_t(i) < library.stagePictures.size() &&
                          Library::samePicture(w->plot.floor, library.stagePictures[size_t(i)]);
    StageRemoveSheet &sheet = StageRemoveSheet::instance();
    sheet.setUp(name, onCanvas);
    sheet.ShowModalWithin();
}

void armImport(Document &document, const QString &name) {
    // Without a placeable picture the function ends before arm() is reached.
    const std::optional<Picture> pic = Library::placeablePicture(name);
    if (!pic)
        return;
    LoadInWindow &palette = LoadInWindow::instance(document);
    // Arming changes nothing in the plot: the placing click marks it changed.
    palette.document.pending.arm(Armed::Import, *pic, name);
}

void openGroup(Document &document, const QString &name) {
    const std::optional<Picture> pic = Library::placeablePicture(name);
    if (!pic)
        return;
    // Called only for its effect; the window it returns is not needed here.
    LoadInWindow::instance(document);
    StageView &w = StageView::instance();
    // Grown per side and never shrunk, with no band added, unlike a floor: an 800 x 600 canvas and
    // a 500 x 700 group give 800 x 700.
    const int W = std::max(w.canvasSize().width(), pic->width());
    const int H = std::max(w.canvasSize().height(), pic->height());
    if (W != w.canvasSize().width() || H != w.canvasSize().height())
        w.setStageSize(W, H);
    // Arming changes nothing in the plot: the placing click records and marks the new item.
    w.document.pending.arm(Armed::Group, *pic, name);
    CommandDispatch::requestEnable();
}

// The deletions are the only choices that pass on the menu index; the others find their entry by
// name alone.
void askDelete(const QString &name, int index, const QString &kind) {
    ImportDeleteDialog::instance().arm(name, index, kind);
}

} // namespace LibraryChoices
