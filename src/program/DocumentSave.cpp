// Save and Save As. The document's identity (file, name, title, Open Recent, saved flag)
// changes only once the document is safely on disk; a failed save leaves the plot marked
// changed and the earlier file as it was.
#include "platform/CanvasWindow.h"
#include "program/DocumentFiles.h"

#include "app/App.h"
#include "app/InputListHooks.h"
#include "app/StageView.h"
#include "document/PlotState.h"
#include "document/model/DocumentFile.h"
#include "document/model/write_streams.h"
#include "platform/Dialogs.h"
#include "platform/Dispatch.h"
#include "platform/FileNames.h"
#include "platform/VirtualVolume.h"
#include "platform/WriteReason.h"
#include "plot/Plot.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// A plot that has a file is offered its own folder, so that taking the name as offered
// replaces the plot's file rather than leaving a second copy elsewhere.
QString saveFolder(bool saved, const QString &plotFile) {
    if (saved && !plotFile.isEmpty()) {
        const QDir own = QFileInfo(plotFile).absoluteDir();
        if (own.exists())
            return own.path();
    }
    return Dialogs::documentsFolder();
}

void tellFailure(QWidget *parent, const Doc::DocumentError &e) {
    if (e.kind() == Doc::DocumentError::Kind::Create)
        Dialogs::message(parent, QStringLiteral("Failed to create file!"), e.message());
    else
        Dialogs::message(parent, e.message());
}

// A complete new document at `target`, written beside it and renamed over it. The plot keeps
// what its file now is, not the file open: a later save checks the file against that.
void saveonce(App &app, const QString &target) {
    Plot &plot = app.document.plot;
    // The band shows what the file keeps of the free-text list, as it will when the plot is
    // opened again: text typed since the last "Write To Stage" is written to the stage by the
    // Save that keeps it. In another list style the band does not show it and the stage is left
    // as it is; the file keeps the text, which goes onto the band when that style is chosen again.
    if (plot.freeTextListInUse() && plot.listText != plot.listWritten)
        InputListHooks::hooks().writeList();
    plot.listPageCount = Doc::pagesSaved(plot);
    // A plot beyond what a read takes would make a file that does not open again.
    switch (Doc::beyondLimits(plot)) {
    case Doc::BeyondLimit::List:
        throw Doc::DocumentError(Doc::DocumentError::Kind::Write,
                                 QStringLiteral("%1 could not be saved: its input list is longer than %2, "
                                                "more than a plot may hold.")
                                     .arg(quotedFileName(target), Doc::listLimitInWords()));
    case Doc::BeyondLimit::Pictures:
        throw Doc::DocumentError(Doc::DocumentError::Kind::Write,
                                 QStringLiteral("%1 could not be saved: its pictures would take more than "
                                                "%2, more than a plot may hold.")
                                     .arg(quotedFileName(target), PictureBlob::budgetInWords()));
    case Doc::BeyondLimit::None:
        break;
    }
    app.vv = std::make_unique<VirtualVolume>(
        Doc::saveAsNew(target, Doc::writeStreams(plot, plot.nameOnStage, plot.bandHeight())));
    app.saved = true;
}

// Saves the plot over its own file. That file may have been changed or replaced by another
// program (another copy of this one, a sync client, a copy over it) since it was read or last
// saved here: it is replaced only when the user says so. One that was deleted is written anew,
// as the user asked for their plot to be saved under that name. False when the user keeps a
// file another program changed, and nothing is written.
bool savemore(App &app) {
    VirtualVolume &volume = *notNil(app.vv.get(), "the document is not open");
    StageView &w = StageView::instance();
    if (volume.fileState() == VirtualVolume::FileState::ChangedElsewhere &&
        !Dialogs::confirmLoss(
            CanvasWindow::of(w).widget(), nullptr,
            QStringLiteral("%1 has been changed by another program since it was opened here.")
                .arg(quotedFileName(volume.path())),
            QStringLiteral("Replace it with this plot? To keep both, choose Cancel, then File > Save As."),
            QStringLiteral("Replace")))
        return false;
    const QString file = volume.path();
    saveonce(app, file);
    app.document.setFile(file);
    return true;
}

} // namespace

bool DocumentFiles::preparetosave(App &app, bool saveAs) {
    StageView &w = StageView::instance();
    app.document.plot.name = w.plot.nameOnStage;
    // A plot whose file never came into being (a failed Save As) asks for one again.
    if (!saveAs && app.saved && app.vv) {
        try {
            if (!savemore(app))
                return true;
        } catch (const Doc::DocumentError &e) {
            tellFailure(&CanvasWindow::of(w).widget(), e);
            return false;
        }
        PlotState::markSaved();
        return false;
    }

    const QString suggested =
        Doc::suggestedFileName(app.saved, app.document.fileName(), app.document.plot.name);
    // A name typed without an extension gets ".bnx", and an existing file of that name is
    // replaced only when the user says so.
    const QString chosen = Dialogs::chooseSaveFile(
        &CanvasWindow::of(w).widget(), QStringLiteral("Save Bandlayouter Document As"),
        suggested.isEmpty() ? QString()
                            : QDir(saveFolder(app.saved, app.document.path())).filePath(suggested),
        Doc::documentFilter(), Doc::documentExtensions());
    if (chosen.isEmpty())
        return true;

    const bool sameFile = app.saved && app.vv && App::equals(chosen, app.document.path());
    // The plot keeps its file until the new one has been written.
    try {
        bool written = true;
        if (sameFile)
            written = savemore(app);
        else
            saveonce(app, chosen);
        if (!written) {
            return true;
        }
    } catch (const Doc::DocumentError &e) {
        tellFailure(&CanvasWindow::of(w).widget(), e);
        return false;
    }
    if (!sameFile) {
        app.document.setFile(chosen);
        w.setPlotTitle(FileNames::display(app.document.fileName()));
    }
    app.beensaved = true;
    app.Do_recent(chosen);
    PlotState::markSaved();
    return false;
}
