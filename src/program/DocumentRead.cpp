// Opening a document: the file is parsed whole into a plot of its own first; only a document
// that opened is put on the stage, step by step in the order the streams depend on each
// other. A refused file leaves the stage, the identity and Open Recent as they were.
#include "platform/CanvasWindow.h"
#include "program/DocumentFiles.h"

#include "app/App.h"
#include "app/InputListHooks.h"
#include "app/PrefsStore.h"
#include "app/StageView.h"
#include "document/PlotState.h"
#include "document/StageApply.h"
#include "document/model/DocumentFile.h"
#include "library/StageFloors.h"
#include "menus/InsertTable.h"
#include "menus/MenuMarks.h"
#include "platform/BinaryStream.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/FileNames.h"
#include "platform/VirtualVolume.h"
#include "platform/WriteReason.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// The application is reading a document for the whole read, and stops on every way out.
class Reading {
  public:
    explicit Reading(App &app) : app_(app) { app_.readingDocument = true; }
    ~Reading() { app_.readingDocument = false; }
    Reading(const Reading &) = delete;
    Reading &operator=(const Reading &) = delete;

  private:
    App &app_;
};

} // namespace

std::shared_ptr<Doc::OpenedDocument> DocumentFiles::readDocumentFile(const QString &path) {
    // Decoding the pictures is the slow part: past two seconds a dialog says what is going on.
    BusyCursor busy(CanvasWindow::widgetOf(StageView::existing()),
                    QStringLiteral("Opening %1\u2026").arg(quotedFileName(path)));
    Doc::ReadOptions options;
    options.metric = PrefsStore::prefs().metric;
    options.pictureDecoded = [&busy] { busy.step(); };
    auto cancelled = [] { return Doc::DocumentError(Doc::DocumentError::Kind::Open, QString()); };
    try {
        auto doc = std::make_shared<Doc::OpenedDocument>(Doc::openDocument(path, options));
        if (!doc->offered)
            return doc;
        // A change a stopped program left beside the plot: the user decides whether it is
        // applied; the plot opens as it is unless they say so.
        const int answer = Dialogs::question(
            CanvasWindow::widgetOf(StageView::existing()), doc->offered->message,
            QStringLiteral("Open the plot as it is, leaving the change beside it, or apply the change to %1 "
                           "first?")
                .arg(quotedFileName(path)),
            {QStringLiteral("Cancel"), QStringLiteral("Open As It Is"), QStringLiteral("Apply Change")}, 1);
        if (answer == 0)
            throw cancelled();
        if (answer == 1)
            return doc;
        Doc::applyLeftChange(path, *doc->offered);
        return std::make_shared<Doc::OpenedDocument>(Doc::openDocument(path, options));
    } catch (const Doc::DocumentError &e) {
        if (!e.leftChange() && e.completeCopy().isEmpty())
            throw;
        // The plot cannot be read as it is, but what a stopped save kept, or what a program that
        // stopped left beside it, makes it whole: one answer puts that back and opens the plot.
        const int answer = Dialogs::question(
            CanvasWindow::widgetOf(StageView::existing()), e.message(),
            (e.leftChange() ? QStringLiteral("Apply the change to %1 and open it?")
                            : QStringLiteral("Put the complete plot back as %1 and open it?"))
                .arg(quotedFileName(path)),
            {QStringLiteral("Cancel"), QStringLiteral("Restore")}, 0);
        if (answer != 1)
            throw cancelled();
        if (e.leftChange())
            Doc::applyLeftChange(path, *e.leftChange());
        else
            Doc::restoreStoppedSave(path);
        return std::make_shared<Doc::OpenedDocument>(Doc::openDocument(path, options));
    }
}

bool DocumentFiles::readfile(App &app, const QString &file) {
    const Reading reading(app);
    const QString path = QFileInfo(file).absoluteFilePath();
    std::shared_ptr<Doc::OpenedDocument> doc = std::move(app.preparedDoc);
    app.preparedDoc.reset();
    if (!doc || doc->volume.path() != path) {
        try {
            doc = readDocumentFile(path);
        } catch (const Doc::DocumentError &e) {
            if (!e.message().isEmpty()) // empty: the user already answered it
                Dialogs::message(CanvasWindow::widgetOf(StageView::existing()), e.message());
            return false;
        }
    }

    // The document opened: from here on it is the plot's.
    app.document.setFile(path);
    // Only what the file was is kept: nothing stays connected to it, and its contents are read.
    doc->volume.close();
    app.vv = std::make_unique<VirtualVolume>(std::move(doc->volume));
    StageView &w = StageView::instance();
    w.setPlotTitle(FileNames::display(app.document.fileName()));
    CanvasWindow::of(w).widget().show();

    const Doc::ReadResult &read = doc->read;
    Plot &plot = app.document.plot;
    if (read.has.converted)
        plot.converted = read.plot.converted;
    Doc::StageApply apply(read,
                          {app.L2S, app.document.fileName().isEmpty(), InputListHooks::hooks().writeList,
                           [](QSize size) { return StageFloors::build(size, [] {}); },
                           [](const QString &key) {
                               const std::vector<InsertRow> &rows = insertRows();
                               return std::any_of(rows.begin(), rows.end(), [&key](const InsertRow &row) {
                                   return row.label.compare(key, Qt::CaseInsensitive) == 0;
                               });
                           }});
    {
        BusyCursor busy(&CanvasWindow::of(w).widget());
        apply.run();
    }
    // The Curtain and Legs items show the dressing read.
    if (plot.hasCurtain) {
        MenuMarks::setChecked("CurtainBackdrop", true);
        if (plot.hasWings)
            MenuMarks::setChecked("CurtainWings", true);
    }
    if (read.has.legs)
        MenuMarks::markLegs(plot);
    // An open grid window shows the document's first page.
    if (InputListHooks::hooks().firstPage)
        InputListHooks::hooks().firstPage(plot);

    app.saved = true;
    w.repaintStage();
    // What the read itself lays out (the window's size, the list band, the dressing) is the
    // plot as stored, not a change; only a read that converts the plot leaves it changed.
    if (apply.convertedPlot())
        PlotState::markConverted();
    else
        PlotState::markSaved();
    if (!doc->leftAlone.isEmpty())
        Dialogs::message(
            &CanvasWindow::of(w).widget(),
            QStringLiteral("%1 was opened as it is.").arg(quotedFileName(app.document.fileName())),
            doc->leftAlone);
    if (!read.damaged.isEmpty())
        Dialogs::message(
            &CanvasWindow::of(w).widget(),
            QStringLiteral("Part of %1 could not be read.").arg(quotedFileName(app.document.fileName())),
            QStringLiteral("The document is damaged. What could be read has been opened; the rest "
                           "of the plot has its usual settings."));
    return true;
}
