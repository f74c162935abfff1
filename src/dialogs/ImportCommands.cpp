#include "dialogs/ImportCommands.h"

#include "app/Document.h"
#include "app/StageView.h"
#include "dialogs/ImportDialog.h"
#include "dialogs/ImportRenameDialog.h"
#include "dialogs/ProgramSession.h"
#include "document/PlotPixels.h"
#include "insert/LoadInWindow.h"
#include "library/ImageFiles.h"
#include "library/LibraryMenus.h"
#include "library/LibraryNames.h"
#include "library/SaveInLibrary.h"
#include "menus/CommandDispatch.h"
#include "platform/CanvasControl.h"
#include "platform/CanvasWindow.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QPainter>

namespace ImportCommands {
namespace {
// The chosen file as a picture, or nothing (after telling the user why).
std::optional<Picture> chooseImage(StageView &view, QString *name) {
    const QString path =
        Dialogs::getOpenFileName(&CanvasWindow::of(view).widget(), QStringLiteral("Import"),
                                 ImageFiles::filter(), Dialogs::startFolder(ProgramSession::documentFile()));
    if (path.isEmpty())
        return std::nullopt;
    Dialogs::rememberFolder(path);
    *name = ImageFiles::importName(path);
    QString error;
    std::optional<Picture> pic = ImageFiles::read(path, &error);
    if (!pic) {
        Dialogs::message(&CanvasWindow::of(view).widget(), ImageFiles::failureMessage(path, error));
        return std::nullopt;
    }
    // The import is placed on the plot; beyond the plot's pixel budget it could not be opened
    // again once saved.
    if (!Doc::plotPixels(view.plot).admit(*pic)) {
        Dialogs::message(&CanvasWindow::of(view).widget(),
                         Doc::overBudgetMessage(
                             QStringLiteral("The picture \u201C%1\u201D").arg(QFileInfo(path).fileName())));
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

bool fileImport() {
    StageView &view = StageView::instance();
    const std::optional<ProgramSession::Session> session = ProgramSession::current();
    if (!session)
        return true;
    std::optional<Picture> pic = chooseImage(view, &view.inserting.importName);
    if (!pic)
        return true;
    view.inserting.importPicture = *pic;
    view.inserting.importPicture.setTransparent(1);
    const QSize canvas = view.canvasSize();
    const int W = std::max(canvas.width(), view.inserting.importPicture.width());
    const int H = std::max(canvas.height(), view.inserting.importPicture.height());
    if (W != canvas.width() || H != canvas.height())
        view.setStageSize(W, H);
    // The picture and its name go in together, so that the two lists stay paired even when
    // the import is dropped before it is armed.
    session->imports.push_back(view.inserting.importPicture);
    session->importNames.append(view.inserting.importName);
    ImportDialog::instance();
    return true;
}

// Arms the import under the name it has now, saving it in the library when asked.
void armNow(bool save) {
    StageView &view = StageView::instance();
    const std::optional<ProgramSession::Session> session = ProgramSession::current();
    if (!session)
        return;
    LoadInWindow::instance(view.document);
    Picture armed = copyOf(view.inserting.importPicture);
    armed.setTransparent(1);
    view.document.pending.arm(Armed::Import, armed, view.inserting.importName);
    view.inserting.importPicture = Picture();
    if (session->importNames.size() > 1)
        // The name it was armed under (renamed or not).
        session->importNames.last() = view.inserting.importName;
    else
        session->importNames.append(view.inserting.importName);
    if (save)
        SaveInLibrary::import(session->imports.back(), view.inserting.importName,
                              &CanvasWindow::of(view).widget());
}

// True when the import's name is refused for the library: the rename dialog asks for another,
// and its OK arms and saves the import under the name given.
bool askForFreeName() {
    StageView &view = StageView::instance();
    const QString refused = LibraryNames::refusal(view.inserting.importName, LibraryNames::Kind::Import);
    const std::optional<ProgramSession::Session> session = ProgramSession::current();
    if (!LibraryMenus::built(LibraryMenus::Entry::Import) || refused.isEmpty() || !session)
        return false;
    const bool open = ImportRenameDialog::existing() && ImportRenameDialog::existing()->isVisible();
    ImportRenameDialog &rename = ImportRenameDialog::instance();
    if (!open) {
        rename.nameField->setText(view.inserting.importName);
        rename.nameField->selectAll();
    }
    // One import waits on the dialog at a time: the latest asked for is the one its OK arms.
    static QMetaObject::Connection waiting;
    QObject::disconnect(waiting);
    waiting = QObject::connect(&rename, &QDialog::accepted, &rename, [&rename] {
        StageView::instance().inserting.importName = rename.nameField->text();
        armNow(true);
    });
    rename.explain(refused);
    rename.importpic = session->imports.back();
    rename.previewCanvas->update();
    rename.raise();
    return true;
}
} // namespace

void bind() {
    CommandDispatch::bindWindow(QStringLiteral("FileImport"), fileImport);
}

void arm(bool save) {
    if (save && askForFreeName())
        return;
    armNow(save);
}

} // namespace ImportCommands
