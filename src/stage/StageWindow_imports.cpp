// File > Import: an image file of the user's own armed for placing, and kept in the
// Imports library when the user saves it.
#include "stage/StageWindow.h"

#include "app/App.h"
#include "app/Globals.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportRenameDialog.h"
#include "document/PlotPixels.h"
#include "insert/LoadInWindow.h"
#include "library/ImageFiles.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/SaveInLibrary.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QLabel>
#include <QPainter>

using LibraryMenus::Entry;

namespace {
// The chosen file as a picture, or nothing (after telling the user why).
std::optional<Picture> chooseImage(StageWindow *parent, QString *name) {
    const App *app = App::instance();
    const QString plotFile = app && app->passfold ? *app->passfold : QString();
    const QString path = Dialogs::getOpenFileName(parent, QStringLiteral("Import"), ImageFiles::filter(),
                                                  Dialogs::startFolder(plotFile));
    if (path.isEmpty())
        return std::nullopt;
    Dialogs::rememberFolder(path);
    *name = ImageFiles::importName(path);
    QString error;
    std::optional<Picture> pic = ImageFiles::read(path, &error);
    if (!pic) {
        Dialogs::message(parent, ImageFiles::failureMessage(path, error));
        return std::nullopt;
    }
    // The import is placed on the plot; beyond the plot's pixel budget it could not be opened
    // again once saved.
    if (!Doc::plotPixels(parent->plot).admit(*pic)) {
        Dialogs::message(parent, Doc::overBudgetMessage(QStringLiteral("The picture \u201C%1\u201D")
                                                            .arg(QFileInfo(path).fileName())));
        return std::nullopt;
    }
    return pic;
}

// A new picture with `pic` drawn on it at its own size.
Picture copyOf(const Picture &pic) {
    Picture copy(pic.width(), pic.height());
    QPainter g(&copy.edit());
    pic.drawOn(g, 0, 0);
    return copy;
}
} // namespace

bool StageWindow::FileImport_Action() {
    std::optional<Picture> pic = chooseImage(this, &inserting.importName);
    if (!pic)
        return true;
    inserting.importPicture = *pic;
    inserting.importPicture.setTransparent(1);
    const int W = std::max(Canvas1->width(), inserting.importPicture.width());
    const int H = std::max(Canvas1->height(), inserting.importPicture.height());
    if (W != Canvas1->width() || H != Canvas1->height())
        setStageSize(W, H);
    // The picture and its name go in together, so that the two lists stay paired even when
    // the import is dropped before it is armed.
    App &app = theApp();
    app.imports.push_back(inserting.importPicture);
    app.impname.append(inserting.importName);
    importwin::instance();
    return true;
}

void StageWindow::do_import() {
    LoadInWindow::instance();
    Picture armed = copyOf(inserting.importPicture);
    armed.setTransparent(1);
    G.arm(Armed::Import, armed, inserting.importName);
    inserting.importPicture = Picture();
    App &app = theApp();
    if (app.impname.size() > 1)
        app.impname.last() = inserting.importName; // the name it was armed under (renamed or not)
    else
        app.impname.append(inserting.importName);
    if (inserting.saveImport) {
        inserting.saveImport = false;
        SaveInLibrary::import(app.imports.back(), inserting.importName, this);
    }
}

bool StageWindow::matchnames() {
    const QString refused = LibraryNames::refusal(inserting.importName, LibraryNames::Kind::Import);
    if (!LibraryMenus::menu(Entry::Import) || refused.isEmpty())
        return false;
    inamewindow &rename = inamewindow::instance();
    rename.explain(refused);
    rename.importpic = theApp().imports.back();
    rename.Canvas1->update();
    return true;
}

