#include "program/OutputCommands.h"

#include "dialogs/PlotPrinting.h"
#include "platform/Announce.h"
#include "platform/BusyCursor.h"
#include "platform/Dialogs.h"
#include "platform/WriteReason.h"

#include <QDir>
#include <QFileInfo>
#include <memory>

namespace {
// File > Export As: the file is asked for first, so a cancelled export renders nothing. The
// save dialog starts in the folder last used for an export or import, else the plot's own
// folder, else the user's Desktop (their home folder when there is none); a name typed without
// an extension gets the kind's first, and an existing file is replaced only when the user says
// so. A file written makes its folder the next dialog's and is told to a screen reader, which
// has nothing else to say that it worked; a failure is told with its reason, and the next
// dialog does not start in a folder that could not be written.
void exportAs(const PlotExport::Kind &kind, decltype(&PlotExport::writeJpeg) write,
              const PlotComposition &view, const Plot &plot, OutputState &state,
              PlotExport::Document document, QWidget *parent) {
    const QString suggested = PlotExport::suggestedName(plot, document.fileName, kind.extensions.front());
    const QString folder = Dialogs::startFolder(document.lastFolder);
    const QString path =
        Dialogs::chooseSaveFile(parent, QStringLiteral("Export Bandlayouter Document"),
                                QDir(folder).filePath(suggested), kind.filter, kind.extensions);
    if (path.isEmpty())
        return;
    PlotExport::Written written;
    {
        BusyCursor busy(parent, QStringLiteral("Exporting\u2026"), int(plot.items.size()));
        written = write(view, plot, state, path, [&busy] { busy.step(); });
    }
    if (written.ok) {
        Dialogs::rememberFolder(path);
        Announce::say(parent, QStringLiteral("Exported %1 as %2").arg(QFileInfo(path).fileName(), kind.name));
        return;
    }
    Dialogs::message(parent, QStringLiteral("Failed to create file!"),
                     QStringLiteral("\u201C%1\u201D could not be written: %2")
                         .arg(QFileInfo(path).fileName(), writeFailureReason(path, written.reason)));
}
OutputCommands::Binder &binder() {
    static OutputCommands::Binder b;
    return b;
}
} // namespace

void OutputCommands::setBinder(Binder b) {
    binder() = std::move(b);
}

void OutputCommands::bind(View view) {
    const Binder &bindCommand = binder();
    if (!bindCommand)
        return;
    const auto v = std::make_shared<View>(std::move(view));
    bindCommand(QStringLiteral("FilePageSetup"), [v] {
        PlotPrinting::pageSetup(v->state, v->printers, v->parent);
        return false;
    });
    bindCommand(QStringLiteral("FilePrint"), [v] {
        PlotPrinting::print(v->composition(), v->plot, v->state, v->printers, v->jobName(), v->parent);
        v->finished(false);
        return false;
    });
    bindCommand(QStringLiteral("ExportAsJPG"), [v] {
        exportAs(PlotExport::jpeg(), &PlotExport::writeJpeg, v->composition(), v->plot, v->state,
                 v->document(), v->parent);
        v->finished(false);
        return true;
    });
    bindCommand(QStringLiteral("ExportAsPDF"), [v] {
        exportAs(PlotExport::pdf(), &PlotExport::writePdf, v->composition(), v->plot, v->state, v->document(),
                 v->parent);
        v->finished(true);
        return true;
    });
}
